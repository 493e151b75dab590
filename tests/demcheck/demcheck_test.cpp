/*
 * Runs the `demcheck2` program on made-up station and terrain files and compares its screen text,
 * output files and exit status with what is expected. A case gives the files, the answers typed in
 * order, and the results; the second and third tests start from `inputs` and replace files by
 * name. The first test follows one full run with numbers that can be worked by hand, the second
 * varies units, grids and missing terrain, and the third makes the program stop.
 */
#include "tests/support/cases.h"

namespace testbed {
namespace {

// Answers the questions for the station file and the terrain file; the grid interval comes next.
const std::string toInterval = "a.dat\nT\n";

/// From 35°05' to 35°07' N and 118°20' to 118°23' W: 4 by 5 cells of a minute, with the band.
const std::string toList = toInterval + "60\n35 5 0\n35 7 0\n118 20 0\n-118 23 0\n";

/// 381 m are 12500 tenths of a foot. It rises by that for each minute north, and twice for each
/// west.
int ramp(double latitude, double longitude) {
    // Arguments are in minutes: 2103.5 is 35°03.5' and 7099.5 is 118°19.5'. At 35°05.5' and
    // 118°20.5' the sum is 2 + 2 * 1 = 4, so 1524 m or 50000 tenths of a foot. At the centres of
    // one-minute cells the sum is whole, and the cast drops nothing.
    return 381 * static_cast<int>((latitude - 2103.5) + 2 * (longitude - 7099.5));
}

// Each line starts with a blank for carriage control, which the print file keeps and `shown`
// removes.
const std::string banner =
    lines({" 8-88. DEMCHECK2.",
           " Program to output the difference between the station and interpolated digital",
           "  terrain elevation.  The main purpose is to contour errors in the digital",
           "  terrain model although station elevations that do not fit locations will",
           "  also be detected."});
const std::string closing = "The name of your print file for a program record is DEMCHECK2.PNT";
const std::string incompatible =
    "******STOP. Grid interval and map boundaries are incompatible.******";

// Station minutes are in hundredths, so 550 is 5.50'. S1 lies where `ramp` gives 50000, its own
// elevation, so the two files agree.
const Files inputs{{"T", tmpfile({{3, 3515, 11830, ramp}})},
                   {"a.dat", stationFile('F', station("S1", 35, 550, 118, 2050, 50000))}};

/// Lines of the print file as the screen shows them.
std::string shown(const std::string& text) {
    std::string all;
    // `substr(1)` on an empty string throws, hence the 0.
    for (const std::string& line : linesOf(text)) all += line.substr(line.empty() ? 0 : 1) + "\r\n";
    return all;
}

TEST(Demcheck, AWholeRun) {
    // Two minutes of latitude and three of longitude, plus a cell of band on each side, make 4 by
    // 5. The screen gets this text through `shown`, the print file unchanged.
    const std::string area =
        lines({" Your area is   4 by   5 cells to north and west, respectively.",
               "  There will be an extra band of elevations outside the requested area",
               "  to provide complete coverage."});
    // The first map begins at 35°30' and reaches down only to 35°15', north of the area, so all 20
    // elevations must come from the second. The KF of 34 brings the warning about units; 73 does
    // not.
    const std::string maps =
        lines({" Terrain elevations in binary files are in metric units.",
               "  Units are in feet for elevation differences.",
               "   1. Map test         with NW corner: 35 30 118 30. KF=34",
               " **WARNING. Value of KF suggests that units on this map are not metric.",
               "             This map is outside the boundary.",
               "   2. Map test         with NW corner: 35 15 118 30. KF=73",
               "          20 elevations obtained from this map.", "",
               " An array of     20 elevations was created."});
    // SOUTH at 4.49' and WEST at 23.51' lie a hundredth of a minute beyond the outermost cell
    // centres at 4.50' and 23.50'. RIM, exactly at 4.50', still counts, hence 3 of 5.
    const std::string summary =
        lines({"      3 stations of    5 are inside the requested area. Their output format",
               "   in file DEMCHECK.OUT for station-minus-digital elevation differences to be ",
               "  plotted is (a1,f2.0,f4.2,f3.0,f4.2,f6.3) with station-minus-digital elevation.",
               "  Suggested contour labels are in units of 100 feet."});
    // The differences are 51499 - 50000 = 1499, 61000 - 62500 = -1500 and 37655 - 37500 = 155
    // tenths of a foot. Against 150 ft only BETWEEN is counted: -150.0 reaches the limit, 149.9
    // does not.
    const std::string count =
        lines({"    1 stations in DEMCHECK.BIG have elevation differences that exceed  150 ft."});
    // The empty answer before -150 asks for the list, and the limit works by its size, although
    // the heading repeats its sign. BETWEEN lies halfway between centres in latitude and a quarter
    // of the way in longitude; the four around it hold 4, 5, 6 and 7 steps of 12500, which gives
    // 4.5 + 0.25 * 2 = 5 steps, or 62500.
    check(
        "demcheck2", {},
        {{.name = "at a centre, between four, on the rim, and twice beyond it",
          .given = {{"T", tmpfile({{1, 3530, 11830, level(1), 34}, {3, 3515, 11830, ramp, 73}})},
                    {"a.dat", stationFile('F', station("CENTRE", 35, 550, 118, 2050, 51499) +
                                                   station("BETWEEN", 35, 600, -118, 2075, 61000) +
                                                   station("RIM", 35, 450, 118, 2050, 37655) +
                                                   station("SOUTH", 35, 449, 118, 2050, 0) +
                                                   station("WEST", 35, 550, 118, 2351, 0))}},
          .typed = toList + "\n-150\n",
          .screen =
              shown(banner) +
              lines(
                  {"TYPE the name of your gravity file (<66 digits):",
                   "Terrain data needed to correct your gravity data are stored in an",
                   " unformatted (binary) file derived from program GRAVRED.",
                   "TYPE the name of the terrain file (preferably TERR1.TMP) (<66 digits):",
                   "TYPE the grid interval of the file in seconds (15, 30 60, 180):",
                   "Next, specify the geographic boundary of the area to be contoured.",
                   " A quarter-minute gridded area can not  be larger than a 1- by 1-degree sheet.",
                   "TYPE the latitude of the south edge (integer degrees, minutes, seconds):",
                   "TYPE the latitude of the north edge (integer deg, min, sec):",
                   "TYPE the longitude of the east edge (integer deg, min, sec):",
                   "TYPE the longitude of the west edge (integer deg, min, sec):"}) +
              shown(area) +
              lines({"Do you want a separate list printed for stations with elevation",
                     " differences that exceed a prescribed limit, say 150 ft?",
                     "TYPE the minimum elevation difference (integer) to be listed:"}) +
              shown(maps) +
              lines({"kel,kelev      51499       50000", "kel,kelev      61000       62500",
                     "kel,kelev      37655       37500"}) +
              shown(summary + count) + lines({closing, "Stop - Program terminated.", ""}),
          .files = {{"DEMCHECK.OUT", lines({" 35 5501182050  1499", " 35 6001182075 -1500",
                                            " 35 4501182050   155"})},
                    {"DEMCHECK.BIG", lines({" List of stations in file", padded("     a.dat", 70),
                                            " with elevations that differ by more than",
                                            " -150 ft from the interpolated terrain elevation.",
                                            " Difference is station minus terrain.",
                                            " BETWEEN  35D 6.00M 118D20.75M -150. ft"})},
                    {"DEMCHECK2.PNT",
                     banner +
                         lines({" Your gravity input file is: " + padded("a.dat", 65),
                                " Your terrain file is: " + padded("T", 65),
                                " Your grid interval is  60 seconds.",
                                " Area covered is from  35D  5M  0S to  35D  7M  0S latitude.",
                                " Area covered is from 118D 20M  0S to 118D 23M  0S longitude."}) +
                         area + maps + summary +
                         lines({" Elevation differences range from -150 to  149 ft."}) + count}}}});
}

TEST(Demcheck, GridsUnitsAndMissingCells) {
    const auto against = [](int kel, int kelev) {
        return HasSubstr(printed("kel,kelev%11d%12d\r\n", kel, kelev));
    };
    // With `m`, -1 m is -3.28 ft, so -33 tenths after rounding; under `M` the -1 stays as it is.
    // Zeros from a map that covers the area stand, with a warning, but cells that no map covers
    // become -5000 ft, shown as -50000. In the last case the south edge lies north of the north
    // edge, so no station is inside and the range prints as asterisks, Fortran's sign for a number
    // too wide for its field.
    std::vector<Case> cases{
        {.name = "a small m means whole metres",
         .given = {{"a.dat", stationFile('m', station("S1", 35, 550, 118, 2050, -1))}},
         .typed = toList + "n\n",
         .screen = against(-33, 50000)},
        {.name = "a capital M does not",
         .given = {{"a.dat", stationFile('M', station("S1", 35, 550, 118, 2050, -1))}},
         .typed = toList + "n\n",
         .screen = against(-1, 50000)},
        {.name = "zeros stay when the area is covered",
         .given = {{"T", tmpfile({{3, 3515, 11830, level(0)}})}},
         .typed = toList + "n\n",
         .screen = AllOf(
             HasSubstr("****WARNING.   20 missing (zero) elevations are needed for this map."),
             against(50000, 0))},
        {.name = "and sink when it is not",
         .given = {{"T", tmpfile({})}},
         .typed = toList + "n\n",
         .screen = HasSubstr(
             lines({"****WARNING.     20 elevations were not found in the requested area.",
                    "***Minus 5,000 ft will be substituted for the missing elevations.*****",
                    "kel,kelev      50000      -50000"}))},
        {.name = "a reversed area holds no station; only the outputs asked for are replaced",
         .given = {{"DEMCHECK.OUT", "old"}, {"DEMCHECK.BIG", "old"}},
         .typed = toInterval + "60\n35 9 0\n35 2 0\n118 20 0\n118 23 0\nx\n",
         .files = {{"DEMCHECK.OUT", ""},
                   {"DEMCHECK2.PNT", EndsWith("range from***** to***** ft.\r\n")}}}};
    // The area is 3 by 3 minutes. At 15 seconds that is 12 cells a side, and with the band 14; at
    // 30 seconds 6 + 2 = 8; at 180 seconds 1 + 2 = 3.
    for (const auto& [itype, seconds, cells] :
         {std::tuple{1, 15, 14 * 14}, {2, 30, 8 * 8}, {4, 180, 3 * 3}}) {
        // A map of 3-minute cells covers whole degrees, so grid 4 needs its own corner. The
        // expected 3281 tenths of a foot are 100 m.
        cases.push_back(
            {.name = printed("%d seconds", seconds),
             .given = {{"T",
                        tmpfile({itype == 4 ? Map{4, 3600, 12000} : Map{itype, 3515, 11830}})}},
             .typed = toInterval + printed("%d\n35 3 0\n35 6 0\n118 18 0\n118 21 0\nN\n", seconds),
             .screen = AllOf(HasSubstr(printed("An array of%7d", cells)), against(50000, 3281))});
    }
    check("demcheck2", inputs, cases);
}

// `before` is how the print file must end ahead of the message, which shows how far the run got:
// `15 seconds.` means that no latitude line was written yet.
Case stop(const std::string& name, const std::string& typed, const std::string& message,
          const std::string& before, const Files& given = {}) {
    return {.name = name,
            .given = given,
            .typed = typed,
            .status = 1,
            .screen = stopsAfter(lines({message}) + closing),
            .files = {{"DEMCHECK2.PNT", EndsWith(lines({before, " " + message}))}}};
}

TEST(Demcheck, Stops) {
    const std::string interval = toInterval + "15\n";
    // A header record with no elevation record after it.
    const std::string cut = seqbin({"test        " + bytesOf(35, 15, 118, 30, 33, 0, 0)});
    const std::string premature =
        "******STOP. Premature end to elevations on a map or format error.";
    // An edge must fall on a multiple of the interval, and 10 seconds is not one of 15. One degree
    // is 240 cells, or 242 with the band, the most allowed, so 15 seconds more stop the run.
    // 1193047 degrees are 4294969200 seconds, more than 32 bits hold. The last two cases do
    // without `stop`: one prints two messages, the other ends with an error report.
    check("demcheck2", with(inputs, {{"DEMCHECK.OUT", "old"}}),
          {stop("no station file", "b.dat\n", "***STOP. File could not be found or opening error.",
                "b.dat" + padded("", 60)),
           stop("an interval of no grid", toInterval + "45\n", incompatible, "is  45 seconds."),
           stop("no interval", toInterval, incompatible, padded("T", 65)),
           stop("south between two cells", interval + "34 0 10\n", incompatible, "15 seconds."),
           stop("north between two cells", interval + "34 0 0\n35 0 10\n", incompatible,
                "10S latitude."),
           stop("an edge that is no number", interval + "34 0 0\n35 N\n", incompatible,
                "15 seconds."),
           stop("an edge beyond 32 bits", interval + "1193047 0 0\n", incompatible, "15 seconds."),
           stop("too high", interval + "34 0 0\n35 0 15\n",
                "**STOP. Required latitude span exceeds 242 grid cells.", "latitude."),
           stop("too wide", interval + "34 0 0\n35 0 0\n118 0 0\n119 0 15\n",
                "*STOP. Required longitude span exceeds 242 grid cells.", "longitude."),
           stop("a map without elevations", toList + "n\n", premature, "KF=33", {{"T", cut}}),
           {.name = "a bad station line, after which the list is still counted",
            .given = {{"a.dat", inputs.at("a.dat") +
                                    patched(station("S2", 35, 550, 118, 2050, 0), 40, ".")}},
            .typed = toList + "Y\n0\n",
            .status = 1,
            .screen = stopsAfter(lines({"**STOP. Format error on line    2 of station file.",
                                        "   1 stations in DEMCHECK.BIG have elevation differences "
                                        "that exceed    0 ft."}) +
                                 closing),
            .files = {{"DEMCHECK.OUT", lines({" 35 5501182050     0"})}}},
           {.name = "a finer grid than the interval typed",
            .given = {{"T", tmpfile({{2, 3515, 11830}})}},
            .typed = toList + "n\n",
            .status = 1,
            .errors = errorReport(6508, "READ(T)")}});
}

}  // namespace
}  // namespace testbed
