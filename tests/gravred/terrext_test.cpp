/*
 * Builds a small terrain database, extracts an area from it and compares the resulting TERR files
 * byte for byte with predicted ones. load writes the three source files and runs terrload on them,
 * so it has to come before terrext. The sloping heights change with position, which lets a
 * misplaced block show up in the comparison.
 */
#include "gravred/terrain/terrext.h"

#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace gravred {
namespace {

using namespace testbed;

int sloping(double latitude, double longitude) {
    return static_cast<int>(latitude * 4 - longitude);
}

/// Builds a database of `maps` in the current directory.
void load(const std::vector<std::vector<Map>>& grids) {
    const std::array names{"30sec.ter", "1min.ter", "3min.ter"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string text;
        // Inserting at the front reverses the list, so terrload gets the blocks in the opposite
        // order to the one given.
        for (const Map& map : grids[i]) text.insert(0, map.line());
        writeFile(names[i], text);
    }
    ASSERT_EQ(run("terrload", "30\n").status, 0);
}

/// What extraction makes of `maps`.
std::string extracted(const std::vector<Map>& maps, const std::string& label) {
    std::string file = tmpfile(maps);
    for (std::size_t at = 0; (at = file.find("(test        ", at)) != std::string::npos;) {
        // Stepping past the parenthesis keeps it in place and makes the next search start behind
        // this match.
        file.replace(++at, label.size(), label);
    }
    return file;
}

TEST(Terrext, RoundsDownToAStep) {
    EXPECT_EQ(stepdm(33.954933F, 0.25F).degmin(), 3345);
    EXPECT_EQ(stepdm(122.3232F, 2).degmin(), 12200);
    // A negative value moves towards zero: -1.6 degrees becomes -1.5, written -130, and not -1.75.
    EXPECT_EQ(stepdm(-1.6F, 0.25F).degmin(), -130);
    EXPECT_EQ(dm2deg(3430), 34.5F);
}

TEST(Terrext, TakesTheBlocksAroundTheAreaFromNorthWestToSouthEast) {
    Desk desk;
    load({mapsOver(2, 3500, 3345, 11900, 11745, sloping),
          mapsOver(3, 3500, 3345, 11900, 11745, sloping),
          mapsOver(4, 3800, 3200, 12400, 11600, sloping)});
    terrext(*desk, {3430, -11830, 3400, 11800}, terraindb::Ispac::sec30);
    EXPECT_EQ(desk.screen(), "");
    EXPECT_TRUE(readFile("TERR1.TMP") ==
                extracted(mapsOver(2, 3445, 3400, 11845, 11800, sloping), "30sec terr"));
    EXPECT_TRUE(readFile("TERR2.TMP") ==
                extracted(mapsOver(3, 3445, 3400, 11845, 11800, sloping), " 1min terr"));
    EXPECT_TRUE(readFile("TERR3.TMP") ==
                extracted(mapsOver(4, 3700, 3300, 12200, 11800, sloping), " 3min terr"));
}

TEST(Terrext, SwappedCornersTryOneBlockAndALevelWithoutOneKeepsNoOldOnes) {
    Desk desk{{{"TERR2.TMP", tmpfile({{3, 3415, 11815}})}}};
    load({{{2, 3415, 11815}}, {{3, 100, 100}}, mapsOver(4, 3800, 3200, 12400, 11600, level(1))});
    terrext(*desk, {3400, 11800, 3430, 11830}, terraindb::Ispac::sec30);
    EXPECT_EQ(readFile("TERR1.TMP"), extracted({{2, 3415, 11815}}, "30sec terr"));
    // The old block is gone: what remains is the start and end marks of a file without records.
    EXPECT_EQ(readFile("TERR2.TMP"), "K\x82");
    // The key joins both corners of the block: 3415 * 100000 + 11815 = 341511815.
    EXPECT_THAT(
        linesOf(desk.screen() + "\r\n"),
        testing::ElementsAre("key:   341511815 not found", testing::_, testing::_,
                             "  1 MIN TERRAIN DATA BLOCK MISSING FOR (LAT,LON) = (3415,11815)"));
}

}  // namespace
}  // namespace gravred
