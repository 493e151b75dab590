// GRAVRED with the corrections of the station file, and with those of an existing file.

#include <cstring>

#include "tests/support/cases.h"

namespace testbed {
namespace {

// One line for each prompt: Return at the pause, the file name, the two densities, then no to
// computing corrections and no to using an existing file.
const std::string roadOne = "\na.dat\n2.67 2.0\nno\nNO\n";
// The answers are compared as whole words. "Yes" in mixed case does not count as yes to the first
// question, and "n" does not count as no to the second, so this leads to the existing correction
// file.
const std::string roadTwo = "\na.dat\n2.67 2.0\nYes\nn\n";

// 1000 feet up at 34°15' N.
const std::string worked = station("S1", 34, 1500, -117, 3000, 10000);
// The columns hang together: terrain 3.57 is 1.23 + 2.34, and the complete anomaly for 2.67 is
// 94.06 - 34.11 - 0.41 + 3.57 = 63.11. For density 2.00 the three corrections shrink by 2.00/2.67,
// which gives 70.87.
const std::string workedLine =
    " PROJECT :S1       34 15.00 -117 30.00  1000.00    979669.50  979669.51    3.57  -34.11  -.41"
    "     .00   94.06    63.11   70.87       ";

// The typed answers are not echoed, so a prompt is followed at once by the next one on the same
// line. The text ends after the colon that belongs to the last question.
const std::string opening =
    lines({"     Welcome to Program GRAVRED(Version 1.0)", "",
           "     Although this program has been extensively tested,",
           "     the TESMARK cannot guarantee that",
           "     it will give accurate results for all applications",
           "     nor that it will work on all computer systems.", "", "Hit Return to Continue", "",
           "enter input gravity filename: enter two bouguer densities: "
           "do you want to create new computer terrain corrections(yes or no)",
           ": do you want to use existing terrain correction file(yes or no)"}) +
    ": ";

TEST(RoadOne, TheWorkedStation) {
    const Scratch scratch{{{"a.dat", stationFile('F', worked)}}};
    const Outcome outcome = run("gravred", roadOne);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.screen,
              opening + lines({"     1 stations processed", "Stop - Program terminated.", ""}));
    // The corrected station file is written only when corrections come from a terrain-correction
    // file.
    EXPECT_EQ(readFile("a.new"), absent);
    // The "1" in the first column is Fortran carriage control for a new page. The date line is
    // matched by pattern because it holds the time of the run.
    EXPECT_THAT(
        linesOf(readFile("a.bou")),
        testing::ElementsAre(
            padded("1", 55) + padded("BOUGUER GRAVITY DATA", 63) + "page       1", "",
            padded(" first", 81), padded(" second", 81),
            testing::MatchesRegex(" {10}PROJECT {6}F {5}0.01 {30}Date: [0-9:]{10} time [0-9:]{8}"),
            "", "",
            "     STATION         L  O  C  A  T  I  O  N  S         G R A V I T Y"
            "         C O R R E C T I O N S         A N O M A L I E S",
            " IDENTIFICATION    LATITUDE  LONGITUDE    ELE   ST OBSERVED THEORETICAL"
            "  TERRAIN BOUGUER CURV  SPECIAL  FREE  COMPLETE-BOUGUER  SPEC",
            "   proj  sta-id    deg  min  deg   min  (in ft)" + padded("", 30) +
                padded("(d1=2.67)", 28) + "AIR   d1=2.67 d2=2.00 FIELDS",
            "", workedLine));

    // One record between the file marks 'K' and 0x82. It has 8 characters of name and eight 4-byte
    // floats, 40 bytes in all, and 40 is the code of the '(' that stands before and after it. That
    // makes 1 + 1 + 40 + 1 + 1 = 44.
    const std::string posting = readFile("a.pos");
    // This must stop the test on a short file, since memcpy below reads 32 bytes from offset 10
    // without a check of its own.
    ASSERT_EQ(posting.size(), 44U);
    EXPECT_THAT(posting, AllOf(StartsWith("K(S1      "), EndsWith("(\x82")));
    std::array<float, 8> values{};
    std::memcpy(values.data(), &posting[10], sizeof values);
    // Longitude comes first and with its sign turned, -117 degrees 30 minutes being stored as
    // 117.5. Then follow latitude, free-air and complete anomaly, the height, and the two terrain
    // parts 1.23 and 2.34.
    EXPECT_THAT(values,
                testing::Pointwise(testing::FloatNear(0.005F), {117.5F, 34.25F, 94.06F, 63.11F,
                                                                1000.0F, 1.23F, 2.34F, -330.5F}));
}

TEST(RoadOne, PagesHoldFortyStationsInGroupsOfFive) {
    // 83 stations fill two pages of 40 and leave 3 for a third.
    const Scratch scratch{{{"a.dat", stationFile('F', repeated(worked, 83))}}};
    run("gravred", roadOne);
    std::string pattern;
    for (const std::string& line : linesOf(readFile("a.bou"))) {
        // Each line of interest becomes one character: 's' for a station, a blank for the line
        // after a group of five, and the page number, which ends the heading that starts with '1'.
        // Comparing whole lines also proves that the stations print alike on every page.
        if (line == workedLine) pattern += 's';
        if (line == " " || line.starts_with('1')) pattern += line.back();
    }
    EXPECT_EQ(pattern, "1" + repeated("sssss ", 8) + "2" + repeated("sssss ", 8) + "3sss");
}

TEST(RoadOne, UnitsLayoutsAndNames) {
    check("gravred", {{"a.dat", stationFile('F', worked)}},
          {{.name = "centimetres",
            .given = {{"a.dat", stationFile('m', station("S1", 34, 1500, -117, 3000, 30480))}},
            .typed = roadOne,
            .files = {{"a.bou", AllOf(HasSubstr("(in mt)"),
                                      HasSubstr(patched(workedLine, 39, "  304.80")))}}},
           {.name = "thousandths",
            .given = {{"a.dat", lines({"", "", "                      f     .001",
                                       "S1                     0   0   0   0     0S78032500"
                                       "   123     0   500    0fields"})}},
            .typed = roadOne,
            .files = {{"a.bou",
                       EndsWith("         :S1        0   .00    0   .00      .00 S 978032.500"
                                " 978031.840  1.23     .000   .000 5.000     .656     1.886"
                                "    1.578fields\r\n")}}},
           {.name = "a blank line is a station",
            .given = {{"a.dat", stationFile('F', worked + "\r\n")}},
            .typed = roadOne,
            .screen = stopsAfter("     2 stations processed")},
           {.name = "no stations leave nothing of an earlier run",
            .given = {{"a.dat", stationFile('F', "")}, {"a.bou", "old"}, {"a.pos", "old"}},
            .typed = roadOne,
            .screen = stopsAfter("     0 stations processed"),
            .files = {{"a.bou", ""}, {"a.pos", "K\x82"}}},
           {.name = "a blank name is taken from the command line; the outputs have bare names",
            .arguments = {"a.dat"},
            .typed = "\n\n2.67 2\nno\nno\n",
            .files = {{"bou", HasSubstr(workedLine)}, {"a.bou", absent}}}});
}

// What is typed at the opening pause is run as a command. The names are chosen so that a command
// cut short shows itself: without its tail, "rm a.dat.b" can become "rm a.dat", which would take
// the station file away and make the run fail.
TEST(Pause, ACommandIsRunWholeOrNotAtAll) {
    // The blanks after "rm" fill the command up to exactly the length asked for, the last 7 bytes
    // being the name.
    const auto removal = [](std::size_t length) { return padded("rm", length - 7) + "a.dat.b"; };
    const std::size_t huge = 3'000'000;  // more than any other line may have
    const std::string tooLong = "command not run: it is longer than 128 bytes\r\n";
    // The run goes on in the same way whether the command was run or refused.
    const Text usual = AllOf(StartsWith(opening), stopsAfter("     1 stations processed"));
    check("gravred", {{"a.dat", stationFile('F', worked)}, {"a.dat.b", ""}},
          {{.name = "the longest command",
            .typed = removal(128) + " \t\r" + roadOne,
            .screen = usual,
            .files = {{"a.dat.b", absent}}},
           {.name = "trailing blanks never count",
            .typed = padded("rm a.dat.b", huge) + roadOne,
            .screen = usual,
            .files = {{"a.dat.b", absent}}},
           {.name = "one byte too many",
            .typed = removal(129) + roadOne,
            .screen = usual,
            .errors = tooLong},
           {.name = "more text, far out",
            .typed = padded(padded("rm a.dat", huge) + "b", 2 * huge) + roadOne,
            .screen = usual,
            .errors = tooLong},
           {.name = "a NUL byte",
            .typed = patched("rm a.dat.b", 8, std::string(1, '\0')) + roadOne,
            .screen = usual,
            .errors = "command not run: it holds a NUL byte\r\n"}});
}

// Most cases stop with status 1 and a numbered error that names the operation and the file. The
// expected files show how far each run came: after a bad second station, the first is already in
// the report and the posting file, and the latter still gets its end mark.
TEST(RoadOne, Failures) {
    // The density 1e38 is below the largest float, about 3.4e38, so it can be read, but the
    // Bouguer correction is some 12.8 times the density and overflows. Writes to /dev/full fail
    // for want of space; a report of one station is short enough for that to appear only at the
    // close.
    check("gravred", {{"a.dat", stationFile('F', worked)}},
          {{.name = "a missing station file",
            .given = {{"b.bou", "old"}},
            .typed = "\nb.dat\n2.67 2\nno\nno\n",
            .status = 1,
            .screen = opening,
            .errors = "\r\nrun-time error F6430: OPEN(b.dat)\r\n- file not found\r\n",
            .files = {{"b.pos", "K\x82"}}},
           {.name = "a bad field, after a good station",
            .given = {{"a.dat", stationFile('F', worked + patched(worked, 46, "O"))}},
            .typed = roadOne,
            .status = 1,
            .errors = errorReport(6103, "READ(a.dat)"),
            .files = {{"a.bou", EndsWith(lines({workedLine}))}, {"a.pos", EndsWith("(\x82")}}},
           {.name = "a report that goes to ERR comes before the error report",
            .given = {{"err.1.dat", stationFile('F', worked + patched(worked, 46, "O"))}},
            .typed = "\nerr.1.dat\n2.67 2.0\nno\nno\n",
            .status = 1,
            .errors = HasSubstr(lines({workedLine, "", "run-time error F6103: READ(err.1.dat)"}))},
           {.name = "a header that is cut short",
            .given = {{"a.dat", lines({"one", "two"})}},
            .typed = roadOne,
            .status = 1,
            .errors = errorReport(6501, "READ(a.dat)")},
           {.name = "a density that is no number",
            .typed = "\na.dat\n2.67 two\n",
            .status = 1,
            .errors = errorReport(6103, "READ(CON)"),
            .files = {{"a.bou", absent}}},
           {.name = "an overflow ends the run before anything is written",
            .given = {{"a.bou", "old"}, {"a.pos", "old"}},
            .typed = "\na.dat\n1e38 2\nno\nno\n",
            .status = 1,
            .errors = errorReport(6803, "WRITE(a.bou)")},
           {.name = "an output that is the station file under another name",
            .links = {{"a.bou", "a.dat"}},
            .typed = roadOne,
            .status = 1,
            .errors = errorReport(6413, "OPEN(a.dat)")},
           {.name = "a full disk that shows only when the report is closed",
            .links = {{"a.bou", "/dev/full"}},
            .typed = roadOne,
            .status = 1,
            .screen = EndsWith("     1 stations processed\r\n"),
            .errors = errorReport(6440, "CLOSE(a.bou)"),
            .files = {{"a.pos", testing::SizeIs(44)}}}});
}

// The prompt for 1 or 2 appears only on this road. With "No" in mixed case the second question is
// not taken as refused either, so the case without a correction file fails on opening b.tc.
TEST(RoadTwo, Runs) {
    // This header goes into a.new in place of that of a.dat, and the report takes its project and
    // unit from it: the elevation is printed as 1000.00 feet although a.dat says 'm'.
    const std::string header =
        lines({padded("tc first", 80), padded("", 80),
               padded("         OTHER        F     0.01         itc=xyz", 57)});
    // Name and hand value differ from those of the station on purpose: lines are paired by
    // position, not by name, and the 9.99 is never used. The outer correction -.75 with the hand
    // value 1.23 gives the .48 in the report.
    const std::string tcline = "ANY         9.99    .50   -.75   9.99\r\n";
    // The correction file has three lines for two stations; the surplus one is ignored. The
    // opposite, too few lines, ends the run with status 1 after the last station that could be
    // paired.
    check(
        "gravred",
        {{"a.dat", stationFile('m', repeated(worked, 2))}, {"a.tc", header + repeated(tcline, 3)}},
        {{.name = "the header and the outer corrections are replaced; any answer but 2 keeps the "
                  "hand ones",
          .typed = roadTwo + "7\n",
          .screen =
              opening + lines({"enter a 1 to use hand terrain corrections",
                               "enter a 2 to use inner computer terrain corrections",
                               ":      2 stations processed", "Stop - Program terminated.", ""}),
          .files = {{"a.new", header + repeated(patched(worked, 57, "   -75"), 2)},
                    {"a.bou",
                     HasSubstr(" OTHER   :S1       34 15.00 -117 30.00  1000.00    979669.50"
                               "  979669.51     .48")}}},
         {.name = "the computed inner corrections",
          .typed = roadTwo + "2\n",
          .files = {{"a.new", header + repeated(patched(worked, 51, "    50   -75"), 2)}}},
         {.name = "corrections that run out",
          .given = {{"a.tc", header + tcline}},
          .typed = roadTwo + "1\n",
          .status = 1,
          .screen = stopsAfter("     1 stations processed"),
          .errors = "a.tc ends before a.dat: the stations after number 1 were not processed\r\n",
          .files = {{"a.pos", testing::SizeIs(44)}}},
         {.name = "no terrain-correction file",
          .typed = "\nb.dat\n2.67 2\nno\nNo\n1\n",
          .status = 1,
          .errors = errorReport(6430, "OPEN(b.tc)"),
          .files = {{"b.new", absent}}},
         {.name = "a new station file is not overwritten by its own successor",
          .given = {{"a.new", stationFile('F', worked)}},
          .typed = "\na.new\n2.67 2\nno\nyes\n1\n",
          .status = 1,
          .errors = errorReport(6413, "OPEN(a.new)")}});
}

}  // namespace
}  // namespace testbed
