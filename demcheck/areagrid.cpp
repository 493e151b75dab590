/*
 * Builds the grid of terrain elevations for the requested area and interpolates between its cells.
 * loadmaps reads the terrain file map by map and hands each one that reaches into the area to
 * place, which converts its metres and adds to ntotal_. fillmiss relies on that count, so it
 * belongs after loadmaps and before the first interpel. Map edges and area edges are both held in
 * grid intervals, so finding a cell takes only a subtraction.
 */
#include "demcheck/areagrid.h"

#include <algorithm>

#include "arith/arith.h"
#include "arith/units.h"
#include "terraindb/tmpfile.h"

namespace demcheck {
namespace {

using arith::saturated;
using arith::stored;
using arith::wide;
using arith::Wide;
using recio::Layout;

constexpr std::int32_t missingElevation = -50000;

const Layout unitsLines{
    "(' Terrain elevations in binary files are in metric units.',/,"
    "'  Units are in feet for elevation differences.')"};
const Layout mapLine{"(I4,'. Map ',A12,' with NW corner:',2I3,I4,I3,'. KF=',I2)"};
const Layout unitsWarning{
    "(' **WARNING. Value of KF suggests that units on this map are not metric.')"};
const Layout outsideLine{"(13X,'This map is outside the boundary.')"};
const Layout obtainedLine{"(I12,' elevations obtained from this map.')"};
const Layout zerosWarning{
    "(' ****WARNING.',I5,' missing (zero) elevations are needed for this map.')"};
const Layout arrayLines{"(/,' An array of',I7,' elevations was created.')"};
const Layout missingWarning{
    "(' ****WARNING.',I7,' elevations were not found in the requested area.',/,"
    "' ***Minus 5,000 ft will be substituted for the missing elevations.*****')"};
const Layout prematureEndStop{
    "(' ******STOP. Premature end to elevations on a map or format error.')"};

void announce(const terraindb::Maphdr& map, std::int64_t number, const Journal& journal) {
    journal.tell(mapLine, saturated(number), map.maplabel, map.nwlatd, map.nwlatm, map.nwlond,
                 map.nwlonm, map.kf);
    if (!map.isMetric()) journal.tell(unitsWarning);
}

}  // namespace

// 100 m gives 3280.84 and so 3281. One metre is already about 33 tenths, so only 0 metres yields
// 0, the value that fillmiss looks for.
std::int32_t tenthsOfFoot(std::int32_t metres) {
    return arith::nint(wide(metres) / arith::metresPerTenthOfFoot);
}

void AreaGrid::loadmaps(recio::Seqbin& terrain, const Journal& journal) {
    journal.tell(unitsLines);
    const terraindb::Grid& grid = terraindb::gridOf(area_.itype);
    // An edge at 21° 0' is 1260 minutes, which at 15 seconds makes 5040 intervals, the measure
    // that Span uses.
    const auto extent = [&](terraindb::Angle edge, std::size_t size) {
        return Extent{edge.inMinutes() * 60 / grid.seconds, static_cast<std::int64_t>(size)};
    };
    terraindb::TmpReader file{terrain, area_.itype};
    terraindb::Mapblk block;
    for (std::int64_t nmaps = 1; file.readHeader(block.maphdr); ++nmaps) {
        announce(block.maphdr, nmaps, journal);
        const Extent rows = extent(block.maphdr.north(), grid.rows);
        const Extent columns = extent(block.maphdr.west(), grid.columns);
        const bool outside = rows.isOutside(area_.lat) || columns.isOutside(area_.lon);
        if (outside) journal.tell(outsideLine);
        // The elevations of a map outside the area have to be passed over too, or the next
        // readHeader would start among them. The file may end only where a header would begin.
        if (!recio::unlessAtEnd(
                [&] { outside ? file.skipElevations() : file.readElevations(block); })) {
            journal.stop(prematureEndStop);
        }
        if (!outside) place(block, rows, columns, journal);
    }
}

void AreaGrid::place(const terraindb::Mapblk& block, Extent rows, Extent columns,
                     const Journal& journal) {
    std::int32_t nobt = 0;
    std::int32_t nzero = 0;
    for (std::int64_t r = 0; r < rows.size; ++r) {
        // Row 1 is the extra band. With the north edge typed as 21° at 15 seconds, lat.high is
        // 5041, and a map whose north edge is at 5040 has its first row placed at 5041 - 5040 + 0
        // + 1 = 2.
        const std::int64_t row = area_.lat.high - rows.high + r + 1;
        if (row < 1 || row > area_.lat.cells()) continue;
        for (std::int64_t k = 0; k < columns.size; ++k) {
            const std::int64_t column = area_.lon.high - columns.high + k + 1;
            if (column < 1 || column > area_.lon.cells()) continue;
            const std::int32_t metres =
                block.mapelev[static_cast<std::size_t>(r * columns.size + k)];
            // Where maps overlap, the later one wins, yet the cell is counted for both.
            kgrid_[indexOf(row, column)] = tenthsOfFoot(metres);
            ++nobt;
            if (metres == 0) ++nzero;
        }
    }
    ntotal_ += nobt;
    journal.tell(obtainedLine, nobt);
    if (nzero != 0) journal.tell(zerosWarning, nzero);
}

void AreaGrid::fillmiss(const Journal& journal) {
    journal.tell(arrayLines, saturated(ntotal_));
    const std::int64_t nmiss = std::int64_t{area_.lat.cells()} * area_.lon.cells() - ntotal_;
    if (nmiss == 0) return;
    journal.tell(missingWarning, saturated(nmiss));
    std::ranges::replace(kgrid_, 0, missingElevation);
}

std::int32_t AreaGrid::interpel(float prow, float pcol) const {
    const std::int32_t north = arith::truncated(prow);
    const std::int32_t west = arith::truncated(pcol);
    // In the last row or column the neighbour is the cell itself, so the difference vanishes and
    // no index passes the edge of the area.
    const std::int32_t south = std::min(north + 1, area_.lat.cells());
    const std::int32_t east = std::min(west + 1, area_.lon.cells());
    const auto alongRow = [&](std::int32_t row) {
        const Wide atWest = wide(kgrid_[indexOf(row, west)]);
        return (wide(kgrid_[indexOf(row, east)]) - atWest) * (pcol - wide(west)) + atWest;
    };
    // For row 2.25 and column 3.5, with 100 and 200 in row 2 and 300 and 400 in row 3, the north
    // row gives 150 and the south row 350; the result is 200 * 0.25 + 150 = 200.
    const float atNorth = stored(alongRow(north));
    return arith::nint(stored((alongRow(south) - atNorth) * (prow - wide(north)) + atNorth));
}

}  // namespace demcheck
