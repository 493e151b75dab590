/*
 * Puts the questions on the screen and turns the answers into open files, a grid type, an area and
 * a listing limit. The grid type comes before the area, because the edges are converted to
 * intervals of that grid. File names, interval and edges are copied to the print file as they are
 * answered. Failures caught by orStop and numbers that do not fit end in Journal::stop, which
 * throws Stop to the caller.
 */
#include "demcheck/dialogue.h"

#include <cstdlib>
#include <utility>

#include "arith/arith.h"

namespace demcheck {
namespace {

using recio::Layout;
using recio::Presence;

// Unit numbers are shared by the whole program: main.cpp takes 11, 12 and 15, so these have to
// differ from them.
constexpr int terrainUnit = 10;
constexpr int stationUnit = 13;

const Layout banner{
    "(' 8-88. DEMCHECK2.',/,"
    "' Program to output the difference between the station and interpolated digital',/,"
    "'  terrain elevation.  The main purpose is to contour errors in the digital',/,"
    "'  terrain model although station elevations that do not fit locations will',/,"
    "'  also be detected.')"};
const Layout stationPrompt{"(' TYPE the name of your gravity file (<66 digits):')"};
const Layout stationLine{"(' Your gravity input file is: ',A65)"};
const Layout terrainPrompt{
    "(' Terrain data needed to correct your gravity data are stored in an',/,"
    "'  unformatted (binary) file derived from program GRAVRED.',/,"
    "' TYPE the name of the terrain file (preferably TERR1.TMP) (<66 digits):')"};
const Layout terrainLine{"(' Your terrain file is: ',A65)"};
const Layout intervalPrompt{"(' TYPE the grid interval of the file in seconds (15, 30 60, 180):')"};
const Layout intervalLine{"(' Your grid interval is',I4,' seconds.')"};
const Layout areaIntroduction{
    "(' Next, specify the geographic boundary of the area to be contoured.',/,"
    "'  A quarter-minute gridded area can not  be larger than a 1- by 1-degree sheet.')"};
const Layout edgePrompt{"(' TYPE the ',A,' of the ',A,' edge (integer ',A,'):')"};
const Layout spanLine{
    "(' Area covered is from',I4,'D',I3,'M',I3,'S to',I4,'D',I3,'M',I3,'S ',A,'.')"};
const Layout areaLines{
    "(' Your area is',I4,' by',I4,' cells to north and west, respectively.',/,"
    "'  There will be an extra band of elevations outside the requested area',/,"
    "'  to provide complete coverage.')"};
const Layout listPrompt{
    "(' Do you want a separate list printed for stations with elevation',/,"
    "'  differences that exceed a prescribed limit, say 150 ft?')"};
const Layout limitPrompt{"(' TYPE the minimum elevation difference (integer) to be listed:')"};
const Layout wholeLine{"(A)"};

// Covers numbers that cannot be read, an interval absent from the table, and an edge that is out
// of range or no whole multiple of the interval.
const Layout incompatibleStop{
    "(' ******STOP. Grid interval and map boundaries are incompatible.******')"};
const Layout openStop{"(' ***STOP. File could not be found or opening error.')"};
// The 242 repeats mostCells in area.h and has to follow it.
const Layout spanStop{"(1X,A,'STOP. Required ',A,' span exceeds 242 grid cells.')"};

/// What differs between the questions about latitude and about longitude.
struct Axis {
    std::string_view name;
    std::string_view lowEdge;
    std::string_view lowParts;  ///< how the first prompt spells out the three numbers
    std::string_view highEdge;
    std::string_view stopMark;
    // Southern latitudes stay negative, while -80 and 80 name the same western longitude. Minutes
    // and seconds keep their typed signs on both axes.
    bool keepsSign;  ///< of the degrees
};

constexpr std::string_view shortParts = "deg, min, sec";
constexpr Axis latitude{"latitude", "south", "degrees, minutes, seconds", "north", "**", true};
constexpr Axis longitude{"longitude", "east", shortParts, "west", "*", false};

FileName askName(const Journal& journal, const Layout& prompt, const Layout& record) {
    FileName name;
    journal.screen.write(prompt);
    journal.screen.read(wholeLine, name);
    // Recorded before the file is opened, so the print file shows the name above any openStop.
    journal.printFile.write(record, name);
    return name;
}

/// The result of `action`; if that fails, the run stops for `reason`.
template <class Action>
decltype(auto) orStop(const Journal& journal, const Layout& reason, Action action) {
    try {
        return action();
    } catch (const recio::Failure&) {
        journal.stop(reason);
    }
}

Edge readEdge(const Journal& journal, const Axis& axis) {
    std::int32_t degrees = 0;
    Edge edge{};
    orStop(journal, incompatibleStop,
           [&] { journal.screen.readList(degrees, edge.minutes, edge.seconds); });
    // Widened before abs, because the magnitude of the lowest 32-bit integer does not fit in 32
    // bits.
    edge.degrees = axis.keepsSign ? degrees : std::abs(std::int64_t{degrees});
    return edge;
}

// At 15 seconds, an edge of 20° 30' 15" is 73815 seconds and gives 4921; at 30 seconds it leaves a
// remainder of 15 and stops the run. igrid must not be 0, which holds because askarea takes it
// from the grid table.
std::int32_t inIntervals(const Journal& journal, const Edge& edge, std::int32_t igrid) {
    const std::int64_t seconds = edge.inSeconds();
    if (!std::in_range<std::int32_t>(seconds) || seconds % igrid != 0)
        journal.stop(incompatibleStop);
    return static_cast<std::int32_t>(seconds / igrid);
}

Span askSpan(const Journal& journal, const Axis& axis, std::int32_t igrid) {
    journal.screen.write(edgePrompt, axis.name, axis.lowEdge, axis.lowParts);
    const Edge low = readEdge(journal, axis);
    const std::int32_t lowIntervals = inIntervals(journal, low, igrid);

    journal.screen.write(edgePrompt, axis.name, axis.highEdge, shortParts);
    const Edge high = readEdge(journal, axis);
    // Written before the high edge and the span are checked, so a stop over either appears below
    // the edges as typed.
    journal.printFile.write(spanLine, arith::saturated(low.degrees), low.minutes, low.seconds,
                            arith::saturated(high.degrees), high.minutes, high.seconds, axis.name);

    // Each end moves out by one interval for the band. From 20° to 21° at 15 seconds the edges are
    // 4800 and 5040, the span runs from 4799 to 5041, and its 242 cells are exactly the most
    // allowed.
    const Span span{high, lowIntervals - 1, inIntervals(journal, high, igrid) + 1};
    if (span.cells() > mostCells) journal.stop(spanStop, axis.stopMark, axis.name);
    return span;
}

}  // namespace

Inputs askfiles(recio::Session& session, const Journal& journal) {
    journal.tell(banner);
    const FileName gname = askName(journal, stationPrompt, stationLine);
    // The lambda returns a pointer because its deduced return type would drop a reference and ask
    // for a copy of the unit. Inputs holds only references, so the units must stay open while it
    // is in use.
    recio::TextUnit& stations = *orStop(journal, openStop, [&] {
        return &session.openText(stationUnit, gname.view(), Presence::old, recio::Blanks::zeros);
    });
    const FileName tname = askName(journal, terrainPrompt, terrainLine);
    recio::Seqbin& terrain = *orStop(journal, openStop, [&] {
        return &session.openSeqbin(terrainUnit, tname.view(), Presence::old);
    });
    return {gname, stations, terrain};
}

terraindb::Itype askgrid(const Journal& journal) {
    std::int32_t igrid = 0;
    journal.screen.write(intervalPrompt);
    orStop(journal, incompatibleStop, [&] { journal.screen.readList(igrid); });
    journal.printFile.write(intervalLine, igrid);

    // The init grids, which no temporary file holds, come after their namesakes in the table.
    const auto* const grid = std::ranges::find(terraindb::grids, igrid, &terraindb::Grid::seconds);
    if (grid == terraindb::grids.end()) journal.stop(incompatibleStop);
    return grid->itype;
}

Area askarea(const Journal& journal, terraindb::Itype itype) {
    const std::int32_t igrid = terraindb::gridOf(itype).seconds;
    journal.screen.write(areaIntroduction);
    const Span lat = askSpan(journal, latitude, igrid);
    const Span lon = askSpan(journal, longitude, igrid);
    // These counts include the band on both sides, so one degree at 15 seconds is reported as 242
    // cells.
    journal.tell(areaLines, lat.cells(), lon.cells());
    return {itype, lat, lon};
}

std::optional<std::int32_t> asklist(const Journal& journal) {
    char answer = ' ';
    journal.screen.write(listPrompt);
    journal.screen.read(wholeLine, answer);
    // A blank answer counts as yes; anything else but y or Y declines the list.
    if (answer != 'y' && answer != 'Y' && answer != ' ') return std::nullopt;
    std::int32_t limit = 0;
    journal.screen.write(limitPrompt);
    journal.screen.readList(limit);
    // A limit of 0 lists every station inside the area, since BigList passes over only differences
    // below the limit.
    return limit;
}

}  // namespace demcheck
