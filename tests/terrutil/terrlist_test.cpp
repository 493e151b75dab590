/*
 * Runs terrlist with typed corners and types, then compares its screen, errors and listing with
 * expected text. One test walks the keyed database files, where the keys reported as not found
 * reveal the order of the walk. The other lists blocks held in TERR1.TMP to TERR3.TMP, where the
 * order within the file decides what is printed.
 */
#include "tests/support/cases.h"

namespace testbed {
namespace {

const std::string cornerPrompt =
    lines({"ENTER LOWER RIGHT LAT/LON(DEG&MIN) & UPPER LEFT LAT/LON(DEG&MIN)", " : "});
const std::string typePrompt =
    lines({"ENTER ITYPE(1=15 SEC,2=30 SEC,3=1MIN,4=3MIN DATA,5=30 SEC INIT) AND",
           "JTYPE(0=PRIVATE DISK DATA,1=PRIVATE DISK HEADERS ONLY,",
           "      2=TMP FILE DATA,3=TMP FILE HEADERS ONLY", " : "});
const std::string ending =
    lines({"OUTPUT IS IN FILE TERRAIN.PRT", "Stop - Program terminated.", ""});

// Corners come packed as degrees times 100 plus minutes, so 3515 and 11830 print as 35 15 and 118
// 30. The trailing 33, 6 and 7 must match the headers of the blocks under test.
std::string header(int latdm, int londm) {
    return printed(" test        %3d%3d%4d%3d33     6     7", latdm / 100, latdm % 100, londm / 100,
                   londm % 100);
}

/// The keys that the screen reports as not found, in order.
Text looksUp(const std::vector<int>& keys) {
    // Lines without the prefix are passed over, so prompts may stand between the keys. The
    // nine-digit keys fit a 32-bit int.
    const auto keysOf = [](const std::string& screen) {
        std::vector<int> found;
        for (const std::string& line : linesOf(screen)) {
            if (line.starts_with("key:")) found.push_back(std::stoi(line.substr(4)));
        }
        return found;
    };
    return testing::ResultOf(keysOf, keys);
}

TEST(Terrlist, TheDatabaseWalk) {
    // Twelve name bytes, seven header values and 27 elevations make 80 bytes; the expected listing
    // shows 25 elevations, as five rows of five.
    const std::string smallBlock = "test        " +
                                   bytesOf(std::array<std::int16_t, 7>{35, 0, 118, 0, 33, 6, 7}) +
                                   repeated(bytesOf(std::int16_t{-999}), 27);
    // A key is the packed latitude times 100000 plus the packed longitude: 35 0 and 120 15 give
    // 350012015. Rows go from north to south, each from west to east. Type 3 steps 15 minutes, so
    // 12000 is followed by 11945; type 4 steps one degree by two. In the third case the typed 70
    // minutes are not carried: the walk ends at 11780, as 11765 would be below 11770.
    check("terrlist", {{"1min.dat", ""}, {"3min.dat", ""}},
          {{.name = "a degree is borrowed; a listing without a block is empty",
            .given = {{"TERRAIN.PRT", "old"}},
            .typed = "34 45 119 45 35 0 120 15\n3 1\n",
            .screen = looksUp({350012015, 350012000, 350011945, 344512015, 344512000, 344511945}),
            .files = {{"TERRAIN.PRT", ""}}},
           {.name = "blocks of one degree by two",
            .typed = "35 0 118 0 36 0 120 0\n4 0\n",
            .screen = looksUp({360012000, 360011800, 350012000, 350011800})},
           {.name = "corners off the grid, and latitudes the wrong way round",
            .typed = "36 0 117 70 35 0 118 10\n3 0\n",
            .screen = looksUp({350011810, 350011795, 350011780})},
           {.name = "corners off the globe and impossible types are asked for again",
            .given = {{"3mininit.dat", smallBlock}, {"k3minin.dat", bytesOf(350011800)}},
            .typed = "-90 -1 118 0 35 0 118 0\n35 0 118 0 35 0 0 21601\n35 0 118 0 35 0 118 0\n"
                     "0 0\n7 0\n1 4\n1 -1\n5 2\n6 3\n6 0\n",
            .screen = repeated(cornerPrompt, 3) + repeated(typePrompt, 7) + ending,
            .files = {{"TERRAIN.PRT", lines({header(3500, 11800)}) +
                                          repeated(" " + repeated(" -999", 5) + "\r\n", 5)}}},
           {.name = "a missing data file leaves the old listing",
            .given = {{"TERRAIN.PRT", "old"}},
            .typed = "35 0 118 0 35 0 118 0\n1 0\n",
            .status = 1,
            .screen = stopsAfter(").  IOS = 6430")}});
}

TEST(Terrlist, TheWalkThroughATemporaryFile) {
    const std::string box = "35 0 118 15 35 15 118 30\n";
    // This is half a row: a block of one degree by two at 3 minutes has 20 rows of 40 elevations,
    // hence two such lines per row.
    const std::string twenty = " " + repeated("  100", 20);
    // In the third case 3400 11900 is south of the box but also west of it, so it is passed over.
    // 3400 11830 lies straight below and stops the reading, so 3500 11830 is not listed although
    // it is inside.
    check(
        "terrlist", tmpfilesAround(level(100)),
        {{.name = "headers, three to a line",
          .typed = box + "3 3\n",
          .screen = cornerPrompt + typePrompt + ending,
          .files = {{"TERRAIN.PRT", lines({header(3515, 11830) + " " + header(3515, 11815) + " " +
                                               header(3500, 11830) + " ",
                                           header(3500, 11815) + "  "})}}},
         {.name = "an empty line follows every row of a 3-minute block",
          .typed = "36 0 120 0 36 0 120 0\n4 2\n",
          .files = {{"TERRAIN.PRT",
                     lines({header(3600, 12000)}) + repeated(lines({twenty, twenty, ""}), 20)}}},
         {.name = "the first block due south of the box ends the walk",
          .given =
              {{"TERR2.TMP",
                tmpfile({{3, 3400, 11900}, {3, 3515, 11830}, {3, 3400, 11830}, {3, 3500, 11830}})}},
          .typed = box + "3 3\n",
          .files = {{"TERRAIN.PRT", lines({header(3515, 11830) + "  "})}}},
         {.name = "a finer grid than the one typed, even outside the box",
          .typed = "0 0 0 0 0 0 0 0\n2 3\n",
          .status = 1,
          .errors = errorReport(6508, "READ(TERR1.TMP)")},
         {.name = "a header without its elevations",
          .given = {{"TERR1.TMP", seqbin({repeated("h", 40)})}},
          .typed = box + "1 3\n",
          .status = 1,
          .errors = errorReport(6501, "READ(TERR1.TMP)")}});
    check("terrlist", {{"TERR1.TMP", tmpfile({})}, {"TERR2.TMP", tmpfile({})}},
          {{.name = "all three files must exist",
            .typed = box + "1 2\n",
            .status = 1,
            .errors = errorReport(6430, "OPEN(TERR3.TMP)")}});
}

}  // namespace
}  // namespace testbed
