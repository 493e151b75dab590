// Whatever is typed and whatever a file holds, a program ends by itself with status 0 or 1. In the
// sanitized build an overflow or a stray access gives another status.

#include <random>

#include "tests/faults/smallrun.h"

namespace testbed {
namespace {

// Scratch is built afresh for each call, so nothing that one run writes can reach the next.
void expectOrderlyEnd(const SmallRun& small, const Files& given, const std::string& typed) {
    const Scratch scratch{given};
    const Outcome outcome = run(small.program, typed);
    // A program killed by a signal has status 128 plus the signal's number, so this bound catches
    // a crash too.
    EXPECT_LE(outcome.status, 1) << small.program << "\n" << typed << outcome.errors;
    if (outcome.status == 0) {
        EXPECT_EQ(outcome.errors, "");
    }
}

TEST(Hostile, ExtremeAnswersAtEveryPrompt) {
    const Files prepared = preparedSurvey();
    for (const SmallRun& small : smallRuns) {
        const std::string& typed = small.typed;
        // Steps from one answer to the next. In "30\n" the answer spans 0 to 2, and the search
        // from 2 finds no other. Each typed text must end in a blank or newline, or `end` would be
        // npos and substr would throw.
        for (std::size_t start = 0;
             (start = typed.find_first_not_of(" \n", start)) != std::string::npos;) {
            const std::size_t end = typed.find_first_of(" \n", start);
            // The input stops just before this answer, so the program meets its end where it
            // expects more.
            expectOrderlyEnd(small, prepared, typed.substr(0, start));
            for (const char* extreme :
                 {"0", "-1", "89", "2147483647", "-2147483648", "1e38", "1e-38", "/"}) {
                expectOrderlyEnd(small, prepared,
                                 typed.substr(0, start) + extreme + typed.substr(end));
            }
            start = end;
        }
    }
}

TEST(Hostile, DamagedAndCutFiles) {
    const Files prepared = preparedSurvey();
    // Each patch gets four rounds, and i / 4 picks it. Round 0 cuts the file instead, round 2
    // patches anywhere, and rounds 1 and 3 patch within the first 130 bytes.
    const std::vector<std::string> patches{"\xFF\xFF\xFF\x7F",
                                           bytesOf(-2147483647 - 1),
                                           bytesOf(0),
                                           "9E9 ",
                                           "-999",
                                           "\r\n",
                                           "\x81",
                                           "\x82",
                                           ","};
    // The fixed seed gives the same offsets in every run. All files share the one sequence, so a
    // new input or patch shifts the offsets of those after it.
    std::mt19937 random{1};
    for (const SmallRun& small : smallRuns) {
        for (const std::string& name : small.inputs) {
            const std::string& whole = prepared.at(name);
            for (std::size_t i = 0; i < 4 * patches.size(); ++i) {
                // Half of the damage falls near the start, where the headers are.
                const std::size_t offset =
                    random() %
                    (i % 2 == 0 ? whole.size() : std::min<std::size_t>(whole.size(), 130));
                SCOPED_TRACE(printed("%s at %zu, round %zu", name.c_str(), offset, i));
                const std::string spoiled =
                    i % 4 == 0 ? whole.substr(0, offset) : patched(whole, offset, patches[i / 4]);
                expectOrderlyEnd(small, with(prepared, {{name, spoiled}}), small.typed);
            }
        }
    }
}

TEST(Hostile, AbsurdValuesInEveryField) {
    const Files prepared = preparedSurvey();
    std::vector<Files> absurd;
    const std::string line = station("S1", 35, 760, 118, 2210, 5);
    // Each pair is a field's first column, counted from 0, and its width.
    for (const auto& [offset, width] :
         {std::pair{21U, 3U}, {24U, 4U}, {28U, 4U}, {32U, 4U}, {36U, 6U}, {44U, 7U}, {51U, 6U}}) {
        for (const std::string value :
             {"9999999", "-999999", "9E9", "2E11", "-2E9", "9E38", "90", "0"}) {
            // Cut and padded to the exact width, so the other fields keep their columns: in three
            // columns "9999999" becomes "999" and "90" becomes " 90".
            const std::string field = printed("%*s", width, value.substr(0, width).c_str());
            absurd.push_back({{"a.dat", stationFile('m', patched(line, offset, field))}});
        }
    }
    // The five header values that count, and the elevations at and around the first station.
    for (const std::int32_t value : {2147483647, -2147483647 - 1, 35791380, 65000000}) {
        for (std::size_t offset = 14; offset < 34; offset += 4) {
            absurd.push_back(
                {{"TERR1.TMP", patched(prepared.at("TERR1.TMP"), offset, bytesOf(value))}});
        }
        // Neighbouring elevations jump between opposite extremes at 35 degrees 7.5 minutes, which
        // is 2107.5 minutes. Negating -2147483648 would overflow, so 1 is added first and the
        // result is 2147483647.
        const Terrain jagged = [value](double latitude, double /*longitude*/) {
            return latitude > 2107.5 ? value : -(value + (value < 0 ? 1 : 0));
        };
        absurd.push_back({{"TERR1.TMP", tmpfile({{2, 3515, 11830, jagged}})}});
    }
    absurd.push_back(
        {{"1min.ter", lines({"            9999999999999999", "            -999-999-999-999"})}});

    for (const Files& spoiled : absurd) {
        for (const SmallRun& small : smallRuns) {
            // Each element of `absurd` holds one file, and a run that doesn't list it is skipped.
            // An input left out of `inputs` is therefore never spoiled.
            if (std::ranges::count(small.inputs, spoiled.begin()->first) == 0) continue;
            SCOPED_TRACE(testing::PrintToString(spoiled.begin()->second.substr(0, 130)));
            expectOrderlyEnd(small, with(prepared, spoiled), small.typed);
        }
    }
}

}  // namespace
}  // namespace testbed
