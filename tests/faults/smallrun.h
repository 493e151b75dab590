// A small but complete run of each program, for the tests that spoil one thing in it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/cases.h"

namespace testbed {

// The tests look up each name in `inputs` with at() in the prepared survey, so a name that
// preparedSurvey does not supply makes them throw.
struct SmallRun {
    std::string program;
    std::string typed;
    std::vector<std::string> inputs;  ///< the files that it reads
};

inline const SmallRun loading{"terrload", "30\n", {"30sec.ter", "1min.ter", "3min.ter"}};
// This reads database files that the loads make, so preparedSurvey runs it after them.
inline const SmallRun extracting{
    "gravred",
    "\na.dat\n2.67 2.0\nyes\n0\n35 7 118 22\n35 8 118 23\n-1\n30\n0\n.895\n2\n",
    {"a.dat", "30sec.dat", "k30sec.dat", "3min.dat"}};

inline const std::vector<SmallRun> smallRuns{
    loading,
    {"terrlist", "35 0 118 15 35 15 118 30\n3 0\n", {"1min.dat", "k1min.dat"}},
    {"terrlist", "35 0 118 15 35 15 118 30\n2 3\n", {"TERR1.TMP"}},
    {"gravred", "\na.dat\n2.67 2.0\nno\nno\n", {"a.dat"}},
    {"gravred", "\na.dat\n2.67 2.0\nno\nyes\n2\n", {"a.dat", "a.tc"}},
    extracting,
    {"gravred", "\na.dat\n2.67 2.0\nyes\n1\n-2\n30\n0\n.895\n1\n", {"TERR1.TMP", "TERR3.TMP"}},
    {"gravred",
     "\na.dat\n2.67 2.0\nyes\n0\n35 7 118 22\n35 8 118 23\n1\n15\n.39\n1\n",
     {"a.dat", "15sec.dat"}},
    {"demcheck2",
     "a.dat\nTERR1.TMP\n30\n35 0 0\n35 15 0\n118 15 0\n118 30 0\ny\n100\n",
     {"a.dat", "TERR1.TMP"}}};

/// A coast, and two stations on it.
inline Files smallSurvey() {
    // Longitude is in minutes, and the sign changes at 7102, which is 118 degrees 22 minutes. At
    // 7080 the elevation is 154 | 1 = 155, at 7110 it is -56 | 1 = -55. The lowest bit keeps it
    // from ever being 0.
    const Terrain coast = [](double /*latitude*/, double longitude) {
        return static_cast<int>((7102 - longitude) * 7) | 1;
    };
    // Degrees and minutes are run together: 3515 is 35 degrees 15 minutes. Each text has two maps
    // that differ in latitude alone.
    const auto textOf = [&](int itype, int londm, int nextLatdm) {
        return Map{itype, itype == 4 ? 3600 : 3515, londm, coast}.line() +
               Map{itype, nextLatdm, londm, coast}.line();
    };
    return {{"a.dat", stationFile('F', station("S1", 35, 760, 118, 2210, 5) +
                                           station("S2", 35, 700, 118, 2300, -200))},
            {"15sec.ter", textOf(1, 11830, 3500)},
            {"30sec.ter", textOf(2, 11830, 3500)},
            {"1min.ter", textOf(3, 11830, 3500)},
            {"3min.ter", textOf(4, 12000, 3500)}};
}

/// The small survey with its database, its temporary files and its corrections.
inline Files preparedSurvey() {
    Files files = smallSurvey();
    const Scratch scratch{files};
    // `loading` does not read 15sec.ter, but a later gravred run needs 15sec.dat, so a load with
    // the answer 15 comes first.
    EXPECT_EQ(run(loading.program, "15\n").status, 0);
    for (const SmallRun& step : {loading, extracting}) {
        EXPECT_EQ(run(step.program, step.typed).status, 0);
    }
    for (const char* name :
         {"15sec.dat", "k15sec.dat", "30sec.dat", "k30sec.dat", "1min.dat", "k1min.dat", "3min.dat",
          "k3min.dat", "TERR1.TMP", "TERR2.TMP", "TERR3.TMP", "a.tc"}) {
        // A file that was not made is stored as `absent`, without an error here.
        files[name] = readFile(name);
    }
    return files;
}

}  // namespace testbed
