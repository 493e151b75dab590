// Every write of a small run is made to fail, one after the other.

#include <csignal>

#include "tests/faults/smallrun.h"

namespace testbed {
namespace {

/// Spoils the first write, then the second and so on, each time in a new directory with `given`,
/// and has `inspect` look at what comes of it.
template <class Inspect>
void forEveryWrite(const SmallRun& small, const Files& given, const std::string& how,
                   Inspect inspect) {
    // The loop has no bound of its own. It ends at the first n that the program doesn't reach,
    // when nothing has been spoiled and .spoiled is missing.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(printed("%s, %s write %d of\n", small.program.c_str(), how.c_str(), n) +
                     small.typed);
        const Scratch scratch{given};
        const Outcome outcome = run(small.program, small.typed,
                                    {.environment = {{"LD_PRELOAD", FAILWRITE_LIBRARY},
                                                     {"FAIL_AT", std::to_string(n)},
                                                     {"FAIL_BY", how}}});
        if (readFile(".spoiled") == absent) {
            EXPECT_EQ(outcome.status, 0);
            // Guards against an empty success: if the library were not loaded, the loop would end
            // at n = 1 with nothing inspected.
            EXPECT_GT(n, 4);
            return;
        }
        inspect(outcome);
    }
}

TEST(WriteFaults, AreReportedAndLeaveTheInputsAlone) {
    const Files prepared = preparedSurvey();
    for (const SmallRun& small : smallRuns) {
        for (const char* how : {"refusing", "filling"}) {
            forEveryWrite(small, prepared, how, [&](const Outcome& outcome) {
                EXPECT_EQ(outcome.status, 1);
                // Writes to standard error are neither counted nor spoiled, so a report there gets
                // through even when the screen is what fails.
                EXPECT_THAT(
                    outcome.errors + outcome.screen,
                    testing::AnyOf(HasSubstr("run-time error F6440"), HasSubstr("IOSTAT = 6440")));
                for (const std::string& name : small.inputs)
                    EXPECT_TRUE(readFile(name) == prepared.at(name)) << name;
            });
        }
    }
}

/// The blocks of a grid's files, by their keys. A key without a whole block gets a short one.
std::map<std::string, std::string> blocksOf(const std::string& keys, const std::string& data,
                                            std::size_t recl) {
    // Key i is the four bytes at 4 * i, and its block starts at i * recl. Ten bytes of keys give
    // two blocks, and the odd two bytes are ignored. With recl 480 and 700 bytes of data the
    // second block has 220. The min keeps substr from throwing when the data ends before the block
    // starts.
    std::map<std::string, std::string> blocks;
    for (std::size_t i = 0; keys != absent && (i + 1) * 4 <= keys.size(); ++i) {
        blocks[keys.substr(i * 4, 4)] = data.substr(std::min(i * recl, data.size()), recl);
    }
    return blocks;
}

TEST(WriteFaults, InAFirstLoadLeaveEveryKeyWithItsBlockAndTheNextLoadCompletesIt) {
    const Files complete = preparedSurvey();
    // With `all` false, keys may be missing, but each one found must have its complete block, so a
    // key that reaches the disk before its block fails. Comparing by key leaves the order of the
    // blocks free.
    const auto compare = [&](bool all) {
        for (const auto& [name, recl] : std::map<std::string, std::size_t>{
                 {"30sec.dat", 1832}, {"1min.dat", 480}, {"3min.dat", 1632}}) {
            const auto expected = blocksOf(complete.at("k" + name), complete.at(name), recl);
            const auto found = blocksOf(readFile("k" + name), readFile(name), recl);
            EXPECT_TRUE(all ? found == expected : std::ranges::includes(expected, found)) << name;
        }
    };
    for (const std::string how : {"refusing", "filling", "killing"}) {
        // Starts from the bare survey, without a database, so that every block is new.
        forEveryWrite(loading, smallSurvey(), how, [&](const Outcome& outcome) {
            EXPECT_EQ(outcome.status, how == "killing" ? 128 + SIGKILL : 1);
            compare(false);
            // Runs in the same directory without the faults, on whatever the spoiled load left
            // there.
            EXPECT_EQ(run(loading.program, loading.typed).status, 0);
            compare(true);
        });
    }
}

TEST(WriteFaults, ASizeLimitOrAClosedScreenIsNoSignalAndHarmsNoFile) {
    const std::string survey = sampleSurvey(1000);
    const std::string typed = "\na.dat\n2.67 2\nno\nno\n";
    const Scratch scratch{{{"a.dat", survey}}};
    const Outcome limited =
        run("gravred", typed, {.wrapper = {"sh", "-c", R"(ulimit -f 8; exec "$0")"}});
    // A write beyond the file size limit raises SIGXFSZ, which by default kills the process.
    // Status 1 shows that the program got an error from the write instead. The shell's exec makes
    // this the program's own status.
    EXPECT_EQ(limited.status, 1);
    EXPECT_THAT(limited.errors, errorReport(6440, "WRITE(a.bou)"));

    // With standard output closed, descriptor 1 is free, and the next file opened may get it. Text
    // for the screen could then land in that file.
    const Outcome closed = run("gravred", typed, {.wrapper = {"sh", "-c", R"(exec "$0" >&-)"}});
    EXPECT_EQ(closed.status, 1);
    EXPECT_THAT(closed.errors, HasSubstr("WRITE(CON)"));

    // The pipe's only reader is gone before the program starts.
    const Outcome unread = run(
        "gravred", typed, {.wrapper = {"sh", "-c", R"(mkfifo p; exec 3<>p >p 3<&-; exec "$0")"}});
    // Opening the pipe both ways as descriptor 3 lets >p open without waiting for a reader, and
    // closing 3 then removes the only one. A write now raises SIGPIPE, which if not ignored would
    // give 128 + 13 = 141.
    EXPECT_EQ(unread.status, 1);
    EXPECT_THAT(unread.errors, errorReport(6441, "WRITE(CON)"));
    // All three runs shared this directory, so one comparison covers them.
    EXPECT_TRUE(readFile("a.dat") == survey);
}

}  // namespace
}  // namespace testbed
