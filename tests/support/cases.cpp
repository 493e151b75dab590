/*
 * Runs one program over a table of cases and compares what it leaves behind with what each case
 * expects. check() lays a case's files over the common ones; checkOne() then sets up a fresh
 * directory, runs the program there and looks at its status, screen, errors and files. The
 * remaining functions build expected texts and merge file sets.
 */
#include "tests/support/cases.h"

#include <filesystem>

namespace testbed {
namespace {

void checkOne(const std::string& program, const Files& given, const Case& expected) {
    const Scratch scratch{given};
    for (const auto& [name, target] : expected.links) std::filesystem::create_symlink(target, name);
    const Outcome outcome = run(program, expected.typed, {expected.arguments});
    EXPECT_EQ(outcome.status, expected.status);
    EXPECT_THAT(outcome.screen, expected.screen);
    EXPECT_THAT(outcome.errors, expected.errors);
    // A missing file reads as the `absent` text, so a case can also demand that a file does not
    // exist.
    for (const auto& [name, contents] : expected.files)
        EXPECT_THAT(readFile(name), contents) << name;
    for (const auto& [name, contents] : given) {
        EXPECT_TRUE(expected.files.contains(name) || readFile(name) == contents)
            << name << " changed";
    }
}

}  // namespace

void check(const std::string& program, const Files& common, const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        checkOne(program, with(common, each.given), each);
    }
}

Text errorReport(int status, const std::string& where) {
    return AllOf(
        StartsWith("\r\nrun-time error F" + std::to_string(status) + ": " + where + "\r\n- "),
        EndsWith("\r\n"));
}

Text stopsAfter(const std::string& text) {
    return EndsWith(lines({text, "Stop - Program terminated.", ""}));
}

Files with(Files files, const Files& more) {
    for (const auto& [name, contents] : more) files[name] = contents;
    return files;
}

}  // namespace testbed
