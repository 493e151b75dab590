/*
 * Checks text files, the console and the session that hands out units by number. Each Desk
 * supplies the starting files, the typed input and the program arguments, and the tests then look
 * at the files or at the screen. Text files keep a current line, and a write there drops
 * everything behind it. The console takes the first character of a record as a line control and
 * delays line ends until the next action, so many expectations depend on the order of writes and
 * reads.
 */
#include <filesystem>

#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace testbed {
namespace {

using recio::Device;
using recio::Layout;
using recio::Presence;

const Layout text{"(A)"};
const Layout prompt{R"((A,\))"};

std::string nextLine(recio::TextUnit& unit) {
    recio::Chars<8> line;
    // Only eight characters are taken and the rest of the line is dropped, which is enough to tell
    // the lines apart.
    return unit.readOrEnd(text, line) ? std::string{recio::trim(line.view())} : "(end)";
}

TEST(TextFile, LineEnds) {
    // CR LF, LF and CR each end a line, and 0x1A ends the file. A last line without an end is
    // still delivered at the true end of the file, but "not read" is lost because 0x1A cuts it
    // off. Asking again at the end gives the end again.
    for (const std::string ending : {"\r\n\r\nlast", "\n\nlast\n", "\r\rlast\r\n\x1A",
                                     "\r\n\nlast\r\nnot read\x1A\r\nnor this\r\n"}) {
        Desk desk{{{"f", "first" + ending}}};
        recio::TextUnit& file = desk->openText(1, "f", Presence::old);
        for (const char* line : {"first", "", "last", "(end)", "(end)"})
            EXPECT_EQ(nextLine(file), line);
    }
}

TEST(TextFile, ALineEndMayStraddleTwoBuffersButALineMustEnd) {
    // The CR is byte 65536 and the LF the first one after it, so with buffers of that size the
    // pair is split. Treating them separately would produce an empty line before "next".
    Desk desk{{{"f", padded("long", 65535) + "\r\nnext"}}};
    recio::TextUnit& file = desk->openText(1, "f", Presence::old);
    EXPECT_EQ(nextLine(file), "long");
    EXPECT_EQ(nextLine(file), "next");
    // This device never delivers a line end, so without a limit the read would go on forever.
    EXPECT_EQ(statusOf([&] { nextLine(desk->openText(2, "/dev/zero", Presence::old)); }), 6520);
}

TEST(TextFile, TheFirstWriteCutsTheFileOff) {
    Desk desk{{{"f", lines({"one", "two", "three"})}}};
    recio::TextUnit& file = desk->openText(1, "f", Presence::unknown);
    EXPECT_EQ(nextLine(file), "one");
    file.write(prompt, "1data");
    // Rewinding completes the open line left by the prompt and makes it visible in the file while
    // the unit stays open.
    file.rewind();
    EXPECT_EQ(readFile("f"), lines({"one", "1data"}));
    file.write(text, "");
    desk->close(1);
    EXPECT_EQ(readFile("f"), "\r\n");
}

TEST(TextFile, ARecordWrittenAfterTheLastLineGetsALineOfItsOwn) {
    for (const std::string old : {"aa", "aa\r\n"}) {
        for (const bool pastTheEnd : {false, true}) {
            Desk desk{{{"f", old}}};
            recio::TextUnit& file = desk->openText(1, "f", Presence::old);
            nextLine(file);
            if (pastTheEnd) nextLine(file);
            // With only one A in the layout, the second item starts a record of its own.
            file.write(text, "x", "y");
            desk->close(1);
            EXPECT_EQ(readFile("f"), lines({"aa", "x", "y"}));
        }
    }
    Desk desk{{{"f", "aa"}}};
    recio::TextUnit& file = desk->openText(1, "f", Presence::old);
    nextLine(file);
    // Back at the start there is no unfinished line to complete, so no line end may come before
    // "x".
    file.rewind();
    file.write(text, "x");
    desk->close(1);
    EXPECT_EQ(readFile("f"), lines({"x"}));
}

TEST(Console, CarriageControl) {
    Desk desk{{}, "a\nb\n"};
    recio::Console& console = desk->console();
    // Control characters: 0 gives an extra empty line, + returns to the start of the same line, 1
    // starts a page, and blank and $ start a plain new line. Nothing is open at the beginning, so
    // "0first" yields one line end, "0fourth" two.
    for (const char* record : {"0first", " second", "$third", "0fourth", "+over", "1page", ""}) {
        console.write(text, record);
    }
    console.write(Layout{"(' kept',3X)"});
    nextLine(console);
    console.write(prompt, " open:");
    // After a prompt the line is still open, so this 0 is shown as text. The read that follows
    // adds no line end, and " last" goes on directly, whereas the read after "kept" ended that
    // line first.
    console.write(prompt, "0more:");
    nextLine(console);
    console.write(text, " last");
    console.showStopMessage();
    console.finish();
    EXPECT_EQ(desk.screen(),
              "\r\nfirst\r\nsecond\r\nthird\r\n\r\nfourth\rover\r\n\f\b \rpage\r\n\r\nkept\r\n"
              "open:0more:last\r\nStop - Program terminated.\r\n\r\n");
    EXPECT_EQ(statusOf([&] { console.rewind(); }), 6403);
}

TEST(Console, ABackslashCountsOnlyAsTheLastDescriptor) {
    Desk desk;
    // In the first two layouts something follows the backslash, even if it is never reached, so
    // the line ends as usual. In the third it comes last and keeps the line open, which is why "e"
    // is appended without losing its first character.
    for (const char* layout : {R"((' a',\,/,' b'))", R"((' c',\,I2))", R"((2(' d',\)))", "('e')"}) {
        desk->console().write(Layout{layout});
    }
    EXPECT_EQ(desk.screen(), "a\r\nb\r\nc\r\nd de");
}

TEST(Console, APauseRunsTwoOrMoreCharactersAfterItsTextIsVisible) {
    // The first answer comes down to a single character and is not run. The second copies the
    // screen file, so its copy proves that the pause text was out before the command started.
    Desk desk{{}, ": \t\ncp screen seen\n"};
    desk->console().write(text, " before");
    desk->console().pause("Wait");
    desk->console().pause();
    const std::string shown =
        lines({"before", "Wait", "",
               "Pause - Please enter a blank line (to continue) or a DOS command."});
    EXPECT_EQ(readFile("seen"), shown);
    desk->console().write(text, " after");
    EXPECT_EQ(desk.screen(), shown + "\r\nafter");
}

TEST(Session, BlankNamesComeFromTheArgumentsAndThenFromTheUser) {
    Desk desk{{}, " \n typed \n", {"a.dat", repeated("b", 90)}};
    EXPECT_EQ(desk->openText(1, "  ", Presence::unknown).name(), "a.dat");
    EXPECT_EQ(desk->openText(2, " given ", Presence::unknown).name(), "given");
    // Using a unit that was never opened opens it with a blank name; this takes the second
    // argument and cuts its 90 characters to 79.
    EXPECT_EQ(desk->text(3).name(), repeated("b", 79));
    // The arguments are used up, so the user is asked, and asked again because the first answer is
    // blank.
    EXPECT_EQ(desk->openText(9, "", Presence::unknown).name(), "typed");
    EXPECT_EQ(desk.screen(),
              repeated("File name missing or blank - please enter file name\r\nUNIT 9? ", 2));
    // No typed input is left, so the question for a name meets the end of the input.
    EXPECT_EQ(statusOf([&] { desk->text(10); }), -1);
}

TEST(Session, ReopeningKeepsThePlaceOrClosesTheOldFile) {
    Desk desk{{{"f", lines({"first", "1 "})}, {"g", "other"}}};
    nextLine(desk->openText(1, "f", Presence::old));
    std::int32_t value = 0;
    // The name differs only in case, so this is the same file: reading goes on at the second line,
    // but with the new treatment of blanks, which turns "1 " into 10.
    desk->openText(1, "F", Presence::old, recio::Blanks::zeros).read(Layout{"(I2)"}, value);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(nextLine(desk->openText(1, "g", Presence::old)), "other");
    // Opening g closed f on unit 1, so unit 2 may have it and starts at the top.
    EXPECT_EQ(nextLine(desk->openText(2, "f", Presence::old)), "first");
}

TEST(Session, OpensThatFail) {
    Desk desk{{{"dir/f", ""}}};
    std::filesystem::create_hard_link("dir/f", "link");
    const auto open = [&](int unit, const std::string& name, Presence presence = Presence::old) {
        return statusOf([&] { desk->openText(unit, name, presence); });
    };
    EXPECT_EQ(open(10, "dir/f"), 0);
    // The link has another name but is the same file, which may not be open on two units at once.
    EXPECT_EQ(open(11, "link"), 6413);
    EXPECT_EQ(open(11, "missing"), 6430);
    EXPECT_EQ(open(11, "dir"), 6432);
    EXPECT_EQ(open(40000, "nul"), 6320);
    EXPECT_EQ(statusOf([&] { desk->openSeqbin(10, "dir/f", Presence::old); }), 6321);
    // Unit 10 is still open, so these 19 bring the total to 20. The next open is refused before
    // its file is created.
    for (int unit = 11; unit < 30; ++unit) EXPECT_EQ(open(unit, "nul"), 0);
    EXPECT_EQ(open(30, "one-too-many", Presence::unknown), 6418);
    EXPECT_EQ(readFile("one-too-many"), absent);
}

TEST(Session, DeviceNames) {
    // Case and a single extension don't matter. A digit that isn't part of the name, a second dot
    // or a directory makes it an ordinary file.
    const std::map<std::string, std::optional<Device>> names{{"con", Device::console},
                                                             {"User.x", Device::console},
                                                             {"ERR", Device::standardError},
                                                             {"nul.bou", Device::null},
                                                             {"prn", Device::printer},
                                                             {"LPT1.", Device::printer},
                                                             {"com1", Device::serial},
                                                             {"aux.dat", Device::serial},
                                                             {"line.dat", Device::serial},
                                                             {"line1.dat", {}},
                                                             {"line.a.b", {}},
                                                             {"./line.dat", {}}};
    for (const auto& [name, device] : names) EXPECT_EQ(recio::deviceNamed(name), device) << name;

    Desk desk{{}, "typed\n"};
    desk->openText(1, "nul.bou", Presence::unknown).write(text, "gone");
    desk->close(1);
    EXPECT_EQ(readFile("nul.bou"), absent);
    recio::TextUnit& console = desk->openText(2, "con", Presence::old);
    console.write(text, " shown");
    EXPECT_EQ(nextLine(console), "typed");
    // Reading from the console ended the line that the write had left pending.
    EXPECT_EQ(desk.screen(), "shown\r\n");
}

}  // namespace
}  // namespace testbed
