// The four programs together on the sample survey, whose right answers are known.

#include <cmath>
#include <utility>

#include "tests/support/cases.h"

namespace testbed {
namespace {

// This station is left out of the comparisons with the plane and with the given corrections; the
// elevation check at the end must name it.
const std::string plantedError = "CM037";

// `first` and `last` are columns counted from 1, both included: 34 and 38 take five characters
// from index 33. std::stod skips leading blanks and throws when the field holds no number.
double number(const std::string& line, std::size_t first, std::size_t last) {
    return std::stod(line.substr(first - 1, last - first + 1));
}

/// How far the complete Bouguer anomalies in the report are, at most, from the plane they were made
/// on.
double worstAnomaly() {
    double worst = 0;
    int stations = 0;
    for (const std::string& line : linesOf(readFile("survey.bou"))) {
        if (!line.starts_with(" CUMBERLD:") || line.substr(10).starts_with(plantedError)) continue;
        // The plane is -40 less half the value in columns 34 to 38, so 10 there calls for an
        // anomaly of -45.
        worst =
            std::max(worst, std::abs(number(line, 112, 118) - (-40 - 0.5 * number(line, 34, 38))));
        ++stations;
    }
    // Without this count, a report with no station lines would give a worst error of 0 and pass.
    EXPECT_EQ(stations, 59);
    return worst;
}

TEST(Sample, ItsOwnCorrectionsGiveThePlane) {
    const Scratch scratch{sampleFiles()};
    ASSERT_EQ(run("gravred", "\nsurvey.dat\n2.67 2\nno\nno\n").status, 0);
    EXPECT_LE(worstAnomaly(), 0.05);
}

TEST(Sample, ComputedCorrectionsGiveItTooAndTheElevationCheckFindsTheError) {
    const Scratch scratch{sampleFiles()};
    ASSERT_EQ(run("terrload", sample("terrload.txt")).status, 0);
    ASSERT_EQ(run("gravred", sample("gravred.txt")).status, 0);
    EXPECT_LE(worstAnomaly(), 0.2);

    const std::string corrections = readFile("survey.tc");
    const std::vector<std::string> computed = linesOf(corrections);
    const std::vector<std::string> given = linesOf(sample("survey.dat"));
    // The first three lines are headers, and line i of survey.tc belongs to line i of survey.dat;
    // at() throws if the computed file is shorter.
    for (std::size_t i = 3; i < given.size(); ++i) {
        if (given[i].starts_with(plantedError)) continue;
        // The given correction is in hundredths, so 250 stands for 2.5.
        EXPECT_NEAR(number(computed.at(i), 24, 30), number(given[i], 58, 63) / 100, 0.15)
            << given[i];
    }

    // A repeat run, and the same area typed with signs.
    for (const std::string area : {"1\n", "0\n36 30 -84 0\n36 45 -84 30\n"}) {
        // Emptied first, so that the file can match at the end of the round only if this run wrote
        // it again.
        writeFile("survey.tc", "");
        const Outcome again =
            run("gravred", "\nsurvey.dat\n2.67 2.4\nyes\n" + area + "0\n15\n.895\n3\n");
        EXPECT_EQ(again.status, 0);
        EXPECT_THAT(again.screen, Not(HasSubstr("MISSING")));
        EXPECT_EQ(readFile("survey.tc"), corrections);
    }

    ASSERT_EQ(run("demcheck2", sample("demcheck2.txt")).status, 0);
    const std::vector<std::string> list = linesOf(readFile("DEMCHECK.BIG"));
    ASSERT_EQ(list.size(), 6U);
    EXPECT_THAT(list.back(), StartsWith(" " + plantedError));
}

/// The lines of a text map file that a full listing stands for, without their labels.
std::vector<std::string> relisted(const std::string& listing, std::size_t width) {
    std::vector<std::string> maps;
    for (const std::string& line : linesOf(listing)) {
        const auto add = [&](std::size_t first, std::size_t columns) {
            maps.back() += printed("%4d", std::stoi(line.substr(first, columns)));
        };
        // A line with "terr" opens a new map; other lines add their elevations to the latest one,
        // so a heading has to come before them.
        if (line.find("terr") == std::string::npos) {
            for (std::size_t first = 1; first < line.size(); first += width) add(first, width);
            continue;
        }
        maps.emplace_back();
        std::size_t first = 13;
        // exchange hands over the old start and moves `first` on, so the seven fields start at 13,
        // 16, 19, 23, 26, 28 and 34.
        for (const std::size_t columns : {3U, 3U, 4U, 3U, 2U, 6U, 6U})
            add(std::exchange(first, first + columns), columns);
    }
    return maps;
}

void checkListings(int itype, const std::string& mapFile) {
    std::vector<std::string> maps = linesOf(sample(mapFile));
    // The label fills the first 12 columns, and relisted() gives none.
    for (std::string& map : maps) map.erase(0, 12);
    const std::string box = itype == 4 ? "35 0 84 0 39 0 88 0\n" : "36 30 84 0 37 0 84 45\n";
    for (const int jtype : {0, 2}) {
        ASSERT_EQ(run("terrlist", box + printed("%d %d\n", itype, jtype)).status, 0);
        // Grids 1 and 2 are listed four columns to an elevation, the others five. Both values of
        // jtype must give the same maps in the same order.
        EXPECT_TRUE(relisted(readFile("TERRAIN.PRT"), itype <= 2 ? 4 : 5) == maps)
            << mapFile << jtype;
    }
}

TEST(Sample, WhatIsListedIsWhatWasLoaded) {
    for (const int ispac : {15, 30}) {
        const Scratch scratch{sampleFiles()};
        ASSERT_EQ(run("terrload", printed("%d\n", ispac)).status, 0);
        ASSERT_EQ(
            run("gravred",
                printed("\nsurvey.dat\n2.67 2\nyes\n0\n36 30 84 0\n36 45 84 30\n0\n%d\n.895\n3\n",
                        ispac))
                .status,
            0);
        checkListings(ispac / 15, printed("%dsec.ter", ispac));
        checkListings(3, "1min.ter");
        checkListings(4, "3min.ter");
    }
}

}  // namespace
}  // namespace testbed
