// GRAVRED computing terrain corrections, mostly as repeat runs over terrain made for the purpose.

#include <cmath>

#include "tests/support/cases.h"

namespace testbed {
namespace {

// The "yes" to the first question leads into the terrain dialogue, so what follows it answers that
// dialogue.
const std::string toDialogue = "\na.dat\n2.67 2.0\nyes\n";

// The answers in order: 1 for a repeat run, the sea option, the spacing in seconds, the distances,
// and finally 1 for the hand corrections. A first distance of 0 asks for an inner zone and brings
// up the distance prompt again, so such callers pass two distances with a line break between them.
std::string repeatRun(const std::string& distances, int isea = 0, int ispac = 15) {
    return toDialogue + printed("1\n%d\n%d\n", isea, ispac) + distances + "\n1\n";
}

/// Well inside a compartment, near the middle of its quadrangle.
std::string stationAt(int centimetres) {
    // Minutes are given in hundredths, so this is 35 degrees 7.60 minutes by 118 degrees 22.10
    // minutes, or 2107.6 and 7102.1 minutes. The terrain functions below take their coordinates in
    // such whole minutes.
    return station("S1", 35, 760, 118, 2210, centimetres);
}

Files surveyOf(const std::string& stations) {
    return {{"a.dat", stationFile('m', stations)}};
}

// near is the inner zone; oc1 and oc2 are the outer correction for the first and the second
// density, 2.67 and 2.0 in the usual dialogue.
struct Result {
    double near, oc1, oc2;
};

/// The corrections of one station.
Result computed(const Files& terrain, int centimetres, const std::string& typed) {
    const Scratch scratch{with(terrain, surveyOf(stationAt(centimetres)))};
    EXPECT_EQ(run("gravred", typed).status, 0);
    // Three header lines come before the first station. If the run wrote fewer lines, at() throws,
    // so a failed run cannot pass as a result.
    const std::string line = linesOf(readFile("a.tc")).at(3);
    // The name and the hand correction take up the first 16 columns; the three computed values
    // follow, 7 columns each.
    return {std::stod(line.substr(16, 7)), std::stod(line.substr(23, 7)),
            std::stod(line.substr(30, 7))};
}

/// mGal for unit density: the attraction of the layer from `top` to `bottom` km below the station,
/// between `inner` and 166.7 km from it, on an earth that falls away as a parabola.
double layer(double inner, double top, double bottom) {
    // Rings 1 m wide, each taken at its middle radius.
    constexpr double step = 0.001;
    double sum = 0;
    for (int i = 0; inner + i * step < 166.7; ++i) {
        const double r = inner + (i + 0.5) * step;
        // The surface falls by r squared over twice the earth's radius; at 166.7 km that is about
        // 2.18 km, more than the layers tested here are thick, so it cannot be neglected.
        const double drop = r * r / (2 * 6371.2);
        // Integrated over depth, the vertical pull of a column is the difference of the inverse
        // distances to its two ends; r * step times 2 pi is the area of the ring.
        sum += r * step * (1 / std::hypot(r, top + drop) - 1 / std::hypot(r, bottom + drop));
    }
    // 6.67 is the gravitational constant in mGal for lengths in km and density in g/cm3.
    return 6.67 * 2 * std::acos(-1.0) * sum;
}

TEST(TerrainRun, AStationAboveAPlainGetsTheAttractionOfTheMissingLayer) {
    // The spacing of 15 or 30 seconds is used both for the terrain files and for the answer in the
    // dialogue. The two must agree, or the program cannot read the files.
    for (const auto& [ispac, start] : {std::pair{15, 0.895}, {15, 2.615}, {30, 1.53}}) {
        // The plain is at 100 m and the station at 600 m, so 0.5 km of rock is missing below it.
        const Result result = computed(tmpfilesAround(level(100), ispac), 60000,
                                       repeatRun(printed("%g", start), 0, ispac));
        const double expected = 2.67 * layer(start, 0, 0.5);
        EXPECT_NEAR(result.oc1, expected, 0.03 * expected) << ispac << " " << start;
        // Without water the two corrections differ only by the ratio of the densities; the
        // tolerance covers the rounding to two decimals.
        EXPECT_NEAR(result.oc2, result.oc1 * 2 / 2.67, 0.01);
    }
}

TEST(TerrainRun, SeaWaterStandsInForMissingRockUnlessTheLandIsDry) {
    const double expected = layer(0.895, 0, 0.5);
    // With option -2 the elevation typed is the depth of the bottom, so this station floats on 500
    // m of water. The water replaces part of the missing rock, which leaves a contrast of 2.67 -
    // 1.027 for the first density and 2.0 - 1.027 for the second.
    const Result afloat = computed(tmpfilesAround(level(-500)), 50000, repeatRun(".895", -2));
    EXPECT_NEAR(afloat.oc1, (2.67 - 1.027) * expected, 0.05 * expected);
    EXPECT_NEAR(afloat.oc2, (2.0 - 1.027) * expected, 0.05 * expected);

    // With option -1 the station stands on the sea floor, 500 m down. The ground is level with it,
    // so the water above is all that counts. As that lies from -0.5 to 0 km, layer() comes out
    // negative, and the minus sign turns the expected value positive.
    const Result submerged = computed(tmpfilesAround(level(-500)), -50000, repeatRun(".895", -1));
    EXPECT_NEAR(submerged.oc1, -1.027 * layer(0.895, -0.5, 0), 0.05 * expected);

    // Dry ground 500 m below the station is the yardstick for the checks that follow.
    const double dry = computed(tmpfilesAround(level(100)), 60000, repeatRun(".895")).oc1;
    // Option 1 declares land below sea level, so a station at 0 above a floor at -500 m gets the
    // full rock density, just as over the dry plain.
    EXPECT_NEAR(computed(tmpfilesAround(level(-500)), 0, repeatRun(".895", 1)).oc1, dry, 0.011);
    // Under option 0 the last argument of the terrain makes the difference: with 38 the same floor
    // counts as dry, with 37 it counts as covered by water and matches the floating station. The
    // tolerance of 0.011 allows for two values printed to 0.01.
    EXPECT_NEAR(computed(tmpfilesAround(level(-500), 15, 38), 0, repeatRun(".895")).oc1, dry,
                0.011);
    EXPECT_NEAR(computed(tmpfilesAround(level(-500), 15, 37), 0, repeatRun(".895")).oc1, afloat.oc1,
                0.011);
}

TEST(TerrainRun, AnInnerZoneSplitsTheCorrectionAndCountsItsWaterOnce) {
    // The floor swings between -500 and -1100 m as the longitude changes by a few minutes, so the
    // terrain is uneven inside the inner zone as well, and near cannot be small by chance.
    const Files slope = tmpfilesAround([](double /*latitude*/, double longitude) {
        return -800 + static_cast<int>(300 * std::sin(longitude));
    });
    // Three runs over the same floor: an inner zone up to .895 with the outer part beyond, the
    // outer part alone, and everything from 0 outward without a split.
    const Result split = computed(slope, 80000, repeatRun("0\n.895", -2));
    const Result outer = computed(slope, 80000, repeatRun(".895", -2));
    const Result whole = computed(slope, 80000, repeatRun("0\n0", -2));
    EXPECT_GT(split.near, 10);
    // Each printed value is off by up to 0.005, so three of them need 0.015 of play, and the pairs
    // below need 0.010.
    EXPECT_NEAR(split.near + split.oc1, whole.oc1, 0.016);
    EXPECT_NEAR(split.oc1, outer.oc1, 0.011);
    // The second density depends on how much water was found. If the water of the inner zone were
    // also added to the outer part, oc2 would differ here even though oc1 agreed.
    EXPECT_NEAR(split.oc2, outer.oc2, 0.011);
    // Without a separate inner zone, near must stay 0, also when the outer part starts at the
    // station.
    EXPECT_EQ(outer.near + whole.near, 0);
}

// Builds the block that the listing prints for one map set; the two empty lines at its end belong
// to it.
std::string coverage(const std::string& title, const std::string& sizes,
                     const std::string& quadrangle, const std::string& conversion) {
    return lines({title, " COMPARTMENTS DIGITIZED ARE" + sizes,
                  " IN LATITUDE AND LONGITUDE. QUADRANGLES USED ARE " + quadrangle +
                      " MINUTES.  CONVERSION TO BLOCKS AT " + conversion + " KM.",
                  " CURVATURE CORRECTION AT  14.0 KM.", "", ""});
}

const std::string columns =
    "NF  STATION  LATITUDE  LONGITUDE ELEVATION  HAND  NEAR   OC1    OC2   STATION";
// The two columns for NF are blank when no map was missing. The cases with gaps overwrite just
// these columns.
const std::string levelLine =
    "     S1       35  7.60  118 22.10   100.00   1.23   .00    .00    .00  S1      ";

// The third line is the one that is rewritten: the note with the zone letters replaces the rest of
// the station file's own header line.
std::string notedHeader(const std::string& note) {
    return lines({padded("first", 80), padded("second", 80),
                  "         PROJECT      m     0.01         " + note + " "});
}

// Station and plain are both at 100 m, so each correction prints as .00 and the listing can be
// compared byte for byte. There are four map sets: the fine one from .39 km, the same from zero
// for the inner zone, and two coarser ones out to 166.7 km.
TEST(TerrainRun, ALevelPlainGivesZeroAndTheWholeListing) {
    const std::string fine = " 15 BY 15 AND COMPOSITE BLOCKS ARE 60 BY 60 SECONDS";
    const std::string listing =
        coverage("0MAP COVERAGE FOR     .390 TO    5.000 KILOMETERS (CIRCULAR INNER JOIN)", fine,
                 " 15 BY  15", "   4.00") +
        coverage("0COVERAGE FOR ZERO TO    5.000 KILOMETERS", fine, " 15 BY  15", "   4.00") +
        coverage("0MAP COVERAGE FOR    5.000 TO   21.000 KILOMETERS (PIECEMEAL INNER JOIN)",
                 "  1 BY  1 AND COMPOSITE BLOCKS ARE  3 BY  3 MINUTES", " 15 BY  15", "  14.00") +
        coverage("0MAP COVERAGE FOR   21.000 TO  166.700 KILOMETERS (PIECEMEAL INNER JOIN)",
                 "  3 BY  3 AND COMPOSITE BLOCKS ARE 12 BY 12 MINUTES", " 60 BY 120", "  60.00") +
        lines({"", "", "", "0LIST OF RADIAL COVERAGE FOR SUCCESSIVE MAP SETS",
               "  INNER BOUNDARY IS PIECEMEAL UNLESS CIRCULAR IS INDICATED. ALL OUTER BOUNDARIES "
               "ARE PIECEMEAL",
               "     .39000 TO    5.00000 KM (CIRCULAR INNER JOIN)", "     .00000 TO    5.00000 KM",
               "    5.00000 TO   21.00000 KM", "   21.00000 TO  166.70000 KM",
               "1SUMMARY FOR    1 STATIONS", "  COMPUTER TERRAIN CORRECTIONS CARRIED FROM STATION",
               " TO 166.700 KILOMETERS. DENSITY OF 2.67 IS USED FOR OC1 AND  2.500 FOR COLUMN "
               "LABELED OC2.",
               " HAND=HAND TERRAIN CORRECTION. OC1,OC2=COMPUTER TC FROM THIS PROGRAM(NOT INCLUDING "
               "NEAR OR HAND)",
               " NEAR= COMPUTER TC FOR INNER ZONE(IF LESS THAN 5.0). NF=MAPS NEEDED BUT NOT FOUND",
               "", " " + columns, levelLine});
    const std::string distance = ": enter distance in km(e.g.,0.,.39,.895,1.53,2.615)where ";
    const std::string header = notedHeader("itc=a-e otc=f-x");
    // In the first case the second density is 0: the listing then uses 2.500 for OC2, while the
    // report still prints the .00 that was typed. "YES please" counts as yes, and the final 2
    // replaces the hand correction by the computed inner one, here 0. Answer 3 stops before a.new
    // is written.
    check(
        "gravred", with(tmpfilesAround(level(100)), surveyOf(stationAt(10000))),
        {{.name = "with an inner zone, and a second density of 0",
          .typed = "\na.dat\n2.67 0\nYES please\n1\n0\n15\n0\n.39\n2\n",
          .screen = stopsAfter(
              lines({": enter 1 for repeat run of same area;otherwise a 0",
                     ": enter 0 if stations are above sea level & on land",
                     "enter 1 if stations are on land & some are below sea level",
                     "enter -1 if station elevations are depths of stations below sea level",
                     "enter -2 if station elevations are depths of bottom below stations",
                     ": enter inner terrain data spacing(15 or 30)",
                     distance + "computer corrections start", distance + "inner corrections end",
                     ": terrain corrections completed", "enter a 1 to use hand terrain corrections",
                     "enter a 2 to use inner computer terrain corrections",
                     "enter a 3 to stop so computer terrain corrections can be examined"}) +
              ":      1 stations processed"),
          .files = {{"a.tcp", listing},
                    {"a.tc", header + lines({"S1          1.23    .00    .00    .00"})},
                    {"a.new", header + patched(stationAt(10000), 51, "     0     0")},
                    {"a.bou", HasSubstr("d1=2.67 d2= .00")}}},
         {.name = "stopping to examine the corrections",
          .given = {{"a.bou", "old"}},
          .typed = toDialogue + "1\n0\n15\n.895\n3\n",
          .screen = EndsWith(": Stop - Program terminated.\r\n"),
          .files = {{"a.tcp", HasSubstr("CARRIED FROM CIRCULAR INNER RADIUS OF       .895\r\n")},
                    {"a.new", absent}}},
         {.name = "no stations",
          .given = with(surveyOf(""), {{"a.tc", "old"}, {"a.tcp", "old"}}),
          .typed = repeatRun(".39"),
          .screen = stopsAfter("     0 stations processed"),
          .files = {{"a.tc", header}, {"a.new", header}, {"a.tcp", ""}}}});
}

TEST(TerrainRun, BatchesOfFiveHundredGiveTheSameResultsAndShareThePages) {
    // One more than a batch of 500 forces a second batch with a single station.
    const Scratch scratch{
        with(tmpfilesAround(level(100)), surveyOf(repeated(stationAt(60000), 501)))};
    ASSERT_EQ(run("gravred", repeatRun("0\n1.53")).status, 0);
    const std::vector<std::string> corrections = linesOf(readFile("a.tc"));
    // Three header lines and 501 stations. Comparing each line with the last one then sets the
    // result of the second batch against all those of the first.
    ASSERT_EQ(corrections.size(), 504U);
    EXPECT_EQ(std::ranges::count(corrections, corrections.back()), 501);

    // The listing is boiled down to one letter per line of interest: L for the list of coverage, S
    // for a line with nothing but a "1", P for a page heading and s for a station.
    std::string pattern;
    for (const std::string& line : linesOf(readFile("a.tcp"))) {
        if (line.starts_with("0LIST")) pattern += 'L';
        if (line == "1") pattern += 'S';
        if (line == "1" + columns) pattern += 'P';
        if (line.starts_with("     S1")) pattern += 's';
    }
    // The first page holds 51 stations and later ones 58: 51 + 7 * 58 + 44 = 501. The single L
    // shows that the coverage is not listed again for the second batch.
    EXPECT_EQ(pattern, "LS" + repeated("s", 51) + repeated("P" + repeated("s", 58), 7) + "P" +
                           repeated("s", 44));
}

TEST(TerrainRun, TheWaterListHasFiveToALineAndThenOne) {
    const Scratch scratch{
        with(tmpfilesAround(level(-500)), surveyOf(repeated(stationAt(50000), 7)))};
    ASSERT_EQ(run("gravred", repeatRun(".895", -2)).status, 0);
    const std::vector<std::string> listing = linesOf(readFile("a.tcp"));
    const auto heading = std::ranges::find(
        listing,
        "1CONTRIBUTION OF WATER COMPARTMENTS TO TERRAIN CORRECTION AT A DENSITY OF   2.000");
    // An assertion, because heading is dereferenced and advanced below and must not be the end
    // iterator.
    ASSERT_NE(heading, listing.end());
    const std::string entry = heading[1].substr(0, 20);
    // Seven stations give one line of five entries and then a line for each of the other two, with
    // the summary right after them.
    EXPECT_THAT(std::vector(heading + 1, heading + 5),
                testing::ElementsAre(repeated(entry, 5), entry + "    ", entry + "    ",
                                     "1SUMMARY FOR    7 STATIONS"));
    EXPECT_THAT(entry, StartsWith("    S1      "));
    // oc1 * 2 / 2.67 would scale the water as well as the rock: it gives 2 - 1.027 * 2 / 2.67 =
    // 1.2307 times the layer instead of 2 - 1.027 = 0.973. The entry is the difference, 0.2577
    // times the layer.
    EXPECT_NEAR(std::stod(entry.substr(12)), (1 - 2 / 2.67) * 1.027 * layer(0.895, 0, 0.5), 0.05);
    // The typed 500 m was the depth of the bottom, so the station itself is listed at height 0.
    EXPECT_THAT(listing.back(), HasSubstr("118 22.10      .00"));
}

TEST(TerrainRun, GapsInTheTerrainAreListedAndCounted) {
    const Terrain holed = [](double latitude, double longitude) {
        // Compartments are 0.25 minute wide. From the corner at 2115 and 7110, rows 28 and 29 are
        // centred at 2108.125 and 2107.875 and column 31 at 7102.375, so just these two lie within
        // 0.2 of the hole's centre.
        return std::hypot(latitude - 2108, longitude - 7102.375) < 0.2 ? 0 : 100;
    };
    // Begins with the E of the column number, so that the cases can put row and column in front of
    // it.
    const std::string noData =
        "E HAS ZERO ELEVATION. TC NEEDED BUT NOT CALCULATED FOR STATION S1      ";
    const std::string notFound = " ****STATION S1       (   1)*MAP NOT FOUND";
    // The summary is the last line of the listing, so matching the end also proves that nothing
    // follows it.
    const auto listedWith = [](int nf) {
        return EndsWith(lines({patched(levelLine, 1, printed("%2d", nf))}));
    };
    // Nine maps, three by three, from north to south and in each row from west to east, named by
    // their northwest corners.
    std::vector<Map> lacking = mapsOver(3, 3530, 3500, 11845, 11815, level(100));
    lacking.erase(lacking.begin() + 1);
    // The list is already one shorter, so this removes what was the sixth map: 35 15 by 118 15,
    // after 35 30 by 118 30 above.
    lacking.erase(lacking.begin() + 4);
    const Map fine{1, 3515, 11830};
    const Map coarse{2, 3515, 11830};
    // Two gaps in one map raise the count by 1 only, while each missing map counts. In the last
    // case 14 copies meet 13 slots, so the fourteenth is refused; its corner is printed in
    // minutes, 35 * 60 + 15 = 2115 and 118 * 60 + 30 = 7110.
    check(
        "gravred", with(tmpfilesAround(level(100)), surveyOf(stationAt(10000))),
        {{.name = "zero elevations count once for the map",
          .given = {{"TERR1.TMP", tmpfile({{1, 3515, 11830, holed}})}},
          .typed = repeatRun(".895", 0, 15),
          .files = {{"a.tcp", AllOf(HasSubstr(lines({" WARNING. COMPARTMENT 28S, 31" + noData,
                                                     " WARNING. COMPARTMENT 29S, 31" + noData})),
                                    listedWith(1))}}},
         {.name = "a block without data",
          .given = {{"TERR2.TMP", tmpfile(mapsOver(3, 3530, 3500, 11845, 11815,
                                                   [](double latitude, double /*longitude*/) {
                                                       return latitude > 2115 ? 0 : 100;
                                                   }))}},
          .typed = repeatRun(".895"),
          .files = {{"a.tcp", HasSubstr(lines({" WARNING. BLOCK  5S,  3" + noData}))}}},
         {.name = "missing maps, from the north",
          .given = {{"TERR2.TMP", tmpfile(lacking)}},
          .typed = repeatRun(".895"),
          .files = {{"a.tcp", AllOf(HasSubstr(lines({"", notFound + "    35 30     118 30",
                                                     notFound + "    35 15     118 15"})),
                                    listedWith(2))}}},
         {.name = "with an inner zone the count is halved",
          .given = {{"TERR1.TMP", tmpfile({})}, {"TERR2.TMP", tmpfile(lacking)}},
          .typed = repeatRun("0\n.895"),
          .files = {{"a.tcp", listedWith(2)}}},
         {.name = "a second copy is skipped at 15 seconds",
          .given = {{"TERR1.TMP", tmpfile({fine, fine})}},
          .typed = repeatRun(".895"),
          .files = {{"a.tcp",
                     StartsWith(" THIS MAP WAS SKIPPED. IT ALREADY HAS BEEN USED.\r\n0MAP")}}},
         {.name = "at 30 seconds every copy takes a slot, until there is none",
          .given = {{"TERR1.TMP", tmpfile(std::vector(14, coarse))}},
          .typed = repeatRun(".895", 0, 30),
          .files = {
              {"a.tcp",
               AllOf(StartsWith(
                         lines({" STATION S1        35.127 118.368 NEEDS MORE THAN 13 MAPS",
                                "         MAP test          2115  7110 NEEDED BUT NOT COMPUTED."}) +
                         "0MAP"),
                     listedWith(1))}}}});
}

TEST(TerrainRun, FatalConditionsLeaveTheEarlierResults) {
    // Half the diagonal of a 15-second compartment is about 0.30 km here, more than the radius of
    // .20 that the case types in.
    const std::string tooSmall =
        "PROGRAM NOT WRITTEN TO INCLUDE CASE WHERE HALF OF COMPARTMENT DIAGONAL-LENGTH IS GREATER "
        "THAN INNER RADIUS    .20";
    // The old a.tc and a.bou are part of each case, so that a run which stops early can be seen to
    // leave them alone. The map off the grid starts at 119 degrees, 7140 minutes, which is not a
    // multiple of its width of 120. The two thousand maps are 40 rows by 50 columns of 15 minutes,
    // from 10 00 and 12 30 down to 0 15.
    check("gravred",
          with(tmpfilesAround(level(100)),
               with(surveyOf(stationAt(10000)), {{"a.tc", "old"}, {"a.bou", "old"}})),
          {{.name = "a radius inside a compartment, once for each batch",
            .given = surveyOf(repeated(stationAt(10000), 501)),
            .typed = repeatRun(".2"),
            .status = 1,
            .screen = stopsAfter(": " + lines({tooSmall}) + tooSmall)},
           {.name = "a radius among the blocks",
            .typed = repeatRun("0\n3"),
            .status = 1,
            .screen = stopsAfter("SELECTED RADII    3.00    4.00 DO NOT LEAVE ROOM FOR BLOCKS")},
           {.name = "a map off the grid",
            .given = {{"TERR3.TMP", tmpfile({{4, 3600, 11900}})}},
            .typed = repeatRun(".895"),
            .status = 1,
            .screen = stopsAfter(
                ":   3  3     12  12     60 120     36  0  119  0\r\n   STOP. ABOVE LISTED "
                "COMPARTMENT, BLOCK, MAP SIZES OR NORTHWEST CORNER OF MAP DO NOT PROGRESS "
                "BY INTEGER MULTIPLICATION.")},
           {.name = "two thousand maps, for two batches",
            .given = with(surveyOf(repeated(stationAt(10000), 501)),
                          {{"TERR2.TMP", tmpfile(mapsOver(3, 1000, 15, 1230, 15, level(1)))}}),
            .typed = repeatRun(".895"),
            .status = 1,
            .screen = stopsAfter(
                "NUMBER2000\r\n\r\n TOTAL MAPS EXCEEDED.  MAP test         IS NUMBER2000")},
           {.name = "a station near the pole",
            .given = surveyOf(stationAt(10000) + station("NORTH", 85, 0, 118, 0, 100)),
            .typed = repeatRun(".895"),
            .status = 1,
            .screen = HasSubstr("STATION NORTH    IS TOO NEAR A POLE")},
           {.name = "a repeat run at the other spacing",
            .typed = repeatRun(".895", 0, 30),
            .status = 1,
            .errors = errorReport(6508, "READ(TERR1.TMP)")},
           {.name = "no database",
            .typed = toDialogue + "2\n35 0 118 15\n35 15 118 30\n0\n15\n.895\n",
            .status = 1,
            .screen = stopsAfter(padded("(15sec.dat", 51) + ").  IOS = 6430")}});
}

TEST(TerrainRun, WrongAnswersStopAtOnce) {
    std::vector<Case> cases;
    // Each entry ends with its first wrong answer, and those before it are valid, so it is the
    // last line that must stop the program. A leading 1 takes the repeat run; a leading 0 asks for
    // the corners of an area, where 60 minutes, a latitude of -90 and a longitude beyond -360 are
    // refused.
    for (const char* answers : {"1\n2", "1\n-3", "1\n0\n20", "1\n0\n15\n-.39", "1\n0\n15\n0\n-1",
                                "0\n89 60 118 0", "0\n35 0 118 0\n-90 0 118 0", "0\n35 0 -360 1"}) {
        // Neither output may exist afterwards: the dialogue has to be complete before a file is
        // opened.
        cases.push_back(
            {.name = answers,
             .typed = toDialogue + answers + "\n",
             .status = 1,
             .screen = stopsAfter(": wrong answer to an instruction in subroutine tcprompt"),
             .files = {{"a.tcp", absent}, {"a.tc", absent}}});
    }
    check("gravred", surveyOf(stationAt(10000)), cases);
}

}  // namespace
}  // namespace testbed
