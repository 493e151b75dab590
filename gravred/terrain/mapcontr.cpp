#include "gravred/terrain/mapcontr.h"

#include <array>
#include <cmath>

#include "gravred/effect/circjoin.h"
#include "gravred/effect/linemass.h"
#include "gravred/effect/nearcomp.h"

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::wide;
using arith::Wide;

/// km; a station lower than this is at sea, if the sea option says that stations are.
constexpr float seaLevel = 1.0E-5F;

/// One of the two outer rows of blocks of a map.
struct EdgeRow {
    float degrees;  ///< the latitude of its centres
    KmPerMinute scale;
};

EdgeRow edgeRowAt(Wide minutes) {
    const float degrees = stored(minutes / 60);
    return {degrees, kmPerMinute(Wide{degrees} * radiansPerDegree)};
}

struct EdgeRows {
    EdgeRow north;
    EdgeRow south;
};

/// A scale that changes evenly from one row of blocks to the next, which saves a cosine for each.
class SteppedScale {
public:
    SteppedScale(KmPerMinute north, KmPerMinute south, std::size_t rows)
        : step_{stored((Wide{south.lat} - north.lat) / static_cast<Wide>(rows - 1)),
                stored((Wide{south.lon} - north.lon) / static_cast<Wide>(rows - 1))},
          current_{north.lat - step_.lat, north.lon - step_.lon} {}

    /// That of the next row, beginning in the north.
    KmPerMinute next() {
        current_.lat += step_.lat;
        current_.lon += step_.lon;
        return current_;
    }

private:
    KmPerMinute step_;
    KmPerMinute current_;
};

/// The minutes from a station to the centres of a map's outer blocks, positive north and west.
struct Offsets {
    float northRow;
    float southRow;
    float westColumn;
    float eastColumn;
};

Offsets offsetsOf(const MapInPass& map, const Statab& statab) {
    const Wide north = wide(map.mapgeom.maplatm) - statab.latitude();
    const Wide west = wide(map.mapgeom.maplonm) - statab.longitude();
    return {stored(north - map.pass.hblat), stored(north - map.pass.qblat),
            stored(west - map.pass.hblon), stored(west - map.pass.qblon)};
}

/// The square of the angle between the latitudes of a station and of a row, in radians.
Wide squaredSeparation(const Statab& statab, const EdgeRow& row) {
    const float degrees = statab.latitude() / 60 - row.degrees;
    return square(radiansPerDegree) * square(degrees);
}

/// The mean scale between a station and a row of blocks.
KmPerMinute scaleBetween(const Statab& statab, const EdgeRow& row) {
    const Wide bulge = 1 + 0.25F * squaredSeparation(statab, row);
    return {(statab.kmlat + row.scale.lat) / 2, stored((statab.kmlon * bulge + row.scale.lon) / 2)};
}

bool isInWindow(Quadrangle map, const Window& window) {
    return map.row >= window.wrowmin && map.row <= window.wrowmax && map.column >= window.wcolmin &&
           map.column <= window.wcolmax;
}

/// A map in the station's own row or column always is; any other if its nearest block is.
bool isInReach(const MapInPass& map, const EdgeRows& edges, const Station& station) {
    const auto [maprow, mapcol] = map.mapgeom.quadrangle;
    const Window& window = station.window;
    if (maprow == window.starow || mapcol == window.stacol) return true;

    const Statab& statab = station.statab;
    const Offsets offsets = offsetsOf(map, statab);
    const bool liesSouth = maprow < window.starow;
    const EdgeRow& nearest = liesSouth ? edges.north : edges.south;
    const float dy = liesSouth ? offsets.northRow : offsets.southRow;
    const float dx = mapcol < window.stacol ? offsets.westColumn : offsets.eastColumn;
    const float kmlat = (statab.kmlat + nearest.scale.lat) / 2;
    const float kmlon = stored((Wide{statab.kmlon} + nearest.scale.lon) / 2 *
                               (1 + 0.125F * squaredSeparation(statab, nearest)));
    return stored(square(kmlat) * square(dy) + square(kmlon) * square(dx)) < map.pass.radout2;
}

/// km²; the inner circle may cut a compartment whose centre is nearer than this.
float squaredJoinRadius(const Passgeom& pass, const Statab& statab) {
    const float height = statab.kmlat * pass.clatm;
    const float width = statab.kmlon * pass.clonm;
    return stored(square(pass.set.radin + std::sqrt(square(height) + square(width)) / 2));
}

/// The `count`th of a series of offsets that fall by `step` from `first`.
Wide stepped(float first, float step, std::size_t count) {
    return first - Wide{step} * static_cast<int>(count);
}

/// A row of composite blocks, with its sizes in km.
struct BlockRow {
    std::size_t index;
    float y;            ///< of its centres
    KmPerMinute scale;  ///< at its own latitude
    float height;       ///< of a compartment
    float width;        ///< of a compartment
    float blkkm2;       ///< the area of a block, km²
    float nzxlim;       ///< half the width of the near zone
    float nzylim;       ///< half its height
};

BlockRow blockRow(std::size_t index, float y, KmPerMinute scale, const Passgeom& pass) {
    const float height = pass.clatm * scale.lat;
    const float width = pass.clonm * scale.lon;
    return {.index = index,
            .y = y,
            .scale = scale,
            .height = height,
            .width = width,
            .blkkm2 = stored(Wide{pass.blarea} * scale.lon * scale.lat),
            .nzxlim = stored(Wide{width / 2} - pass.lontol + width),
            .nzylim = stored(Wide{height / 2} - pass.lattol + height)};
}

/// The centres of the compartments of a block, by their row and column in it. They are worked out
/// together, for the largest block there is, which is faster than one by one as they are needed.
struct Centres {
    using Line = std::array<float, largestBlockSide>;

    Line x;
    Line y;
    std::array<Line, largestBlockSide> r2;  ///< km²; squared distance from the station
};

Centres centresOf(const BlockRow& row, float blockX, const Passgeom& pass) {
    const float northY = stored(row.y + Wide{pass.hbclat} * row.scale.lat);
    const float westX = stored(blockX + Wide{pass.hbclon} * row.scale.lon);
    Centres centres{};
    for (std::size_t i = 0; i < largestBlockSide; ++i) {
        centres.x[i] = stored(stepped(westX, row.width, i));
        centres.y[i] = stored(stepped(northY, row.height, i));
    }
    for (std::size_t p = 0; p < largestBlockSide; ++p) {
        for (std::size_t q = 0; q < largestBlockSide; ++q) {
            centres.r2[p][q] = squaredDistance(centres.x[q], centres.y[p]);
        }
    }
    return centres;
}

Seaopt nzmodeOf(const Statab& statab, Seaopt seaopt) {
    return statab.elkm < seaLevel && seaopt < Seaopt::land ? seaopt : Seaopt::land;
}

/// One map as one station sees it. Offsets are in km, x westward and y northward.
class Contribution {
public:
    Contribution(const MapInPass& map, const Station& station, Listing& listing)
        : map_{map},
          pass_{map.pass},
          station_{station},
          listing_{listing},
          offsets_{offsetsOf(map, station.statab)},
          joinRadius2_{squaredJoinRadius(pass_, station.statab)},
          nzmode_{nzmodeOf(station.statab, map.seaopt)},
          staz_{nzmode_ == Seaopt::surface ? 0.0F : station.statab.elkm},
          wsum_{station.staids.wsum} {}

    /// Sums the blocks within the outer radius, row by row from the north.
    void sumMap(const EdgeRows& edges) {
        const Statab& statab = station_.statab;
        SteppedScale toRow{scaleBetween(statab, edges.north), scaleBetween(statab, edges.south),
                           pass_.nbqlat};
        SteppedScale inRow{edges.north.scale, edges.south.scale, pass_.nbqlat};
        for (std::size_t row = 0; row < pass_.nbqlat; ++row) {
            const KmPerMinute toBlocks = toRow.next();
            const KmPerMinute ofBlocks = inRow.next();
            const float y = stored(stepped(offsets_.northRow, pass_.blatm, row) * toBlocks.lat);
            if (std::abs(y) < pass_.set.radout) {
                sumRow(blockRow(row, y, ofBlocks, pass_), toBlocks.lon);
            }
        }
    }

    [[nodiscard]] float tcsum() const { return tcsum_; }
    [[nodiscard]] float wsum() const { return wsum_; }
    [[nodiscard]] bool lacksData() const { return lacksData_; }

private:
    /// `kmlon` is the length of a minute of longitude between the station and the row.
    void sumRow(const BlockRow& row, float kmlon) {
        const float blkfac = row.blkkm2 * rockAttraction;
        for (std::size_t column = 0; column < pass_.nbqlon; ++column) {
            const float x = stored(stepped(offsets_.westColumn, pass_.blonm, column) * kmlon);
            const float r2 = squaredDistance(x, row.y);
            if (r2 >= pass_.radout2) continue;
            const Blocksum sum =
                r2 >= pass_.radconv2 ? wholeBlock(row, column, r2) : compartments(row, column, x);
            tcsum_ = stored(tcsum_ + Wide{sum.cmptc} * blkfac);
            wsum_ = stored(wsum_ + Wide{sum.cmpwat} * row.blkkm2);
        }
    }

    Blocksum wholeBlock(const BlockRow& row, std::size_t column, float r2) {
        const float cmpz = map_.mapgrid.blkavg[row.index * pass_.nbqlon + column];
        if (cmpz == 0) {
            listing_.blockWithoutData(station_, row.index, column);
            lacksData_ = true;
            return {};
        }
        const Effect effect = linemass(r2, cmpelevOf(cmpz), map_.seaopt);
        return {effect.rock, effect.water};
    }

    /// The block in `column` whose centre is at `x`, compartment by compartment.
    Blocksum compartments(const BlockRow& row, std::size_t column, float x) {
        const Centres centres = centresOf(row, x, pass_);
        const float joinReach2 = squaredJoinReach(row);
        Blocksum sum;
        for (std::size_t p = 0; p < pass_.ncblat; ++p) {
            const std::size_t m = row.index * pass_.ncblat + p;
            for (std::size_t q = 0; q < pass_.ncblon; ++q) {
                const std::size_t n = column * pass_.ncblon + q;
                const float cmpz = map_.mapgrid.cmpkm[m * pass_.ncqlon + n];
                const float r2 = centres.r2[p][q];
                if (cmpz == 0) [[unlikely]] {
                    listing_.compartmentWithoutData(station_, m, n);
                    lacksData_ = true;
                } else if (r2 > joinReach2) [[likely]] {
                    sum = sum.plus(linemass(r2, cmpelevOf(cmpz), map_.seaopt), pass_.cfrac);
                } else {
                    sum = joined(sum, r2, row, cmpgeomOf(row, centres.x[q], centres.y[p]), cmpz);
                }
            }
        }
        return sum;
    }

    /// km²; a compartment farther away than this is a plain line mass, whatever the join.
    [[nodiscard]] float squaredJoinReach(const BlockRow& row) const {
        if (pass_.set.ijoin == Ijoin::fromStation) return squaredDistance(row.nzxlim, row.nzylim);
        return pass_.set.ijoin == Ijoin::circular ? joinRadius2_ : pass_.radin2;
    }

    /// `sum` with a compartment added that is `r2` km² away, near the pass's inner boundary.
    [[nodiscard]] Blocksum joined(Blocksum sum, float r2, const BlockRow& row,
                                  const Cmpgeom& cmpgeom, float cmpz) const {
        const Cmpelev cmpelev = cmpelevOf(cmpz);
        const Setparm& set = pass_.set;
        if (set.ijoin == Ijoin::fromStation) {
            const Nearzn nearzn{row.nzxlim,           row.nzylim,     cmpgeom.ycorn.front(),
                                cmpgeom.ycorn.back(), row.height / 2, nzmode_};
            return nearcomp(sum, r2, nearzn, cmpgeom, cmpelev, map_.seaopt, station_.statab.elkm);
        }
        if (set.ijoin == Ijoin::circular && r2 < joinRadius2_) {
            return circjoin(sum, r2, {set.radin, pass_.radin2}, cmpgeom, cmpelev, map_.seaopt);
        }
        if (r2 < pass_.radin2) return sum;
        return sum.plus(linemass(r2, cmpelev, map_.seaopt), pass_.cfrac);
    }

    [[nodiscard]] Cmpelev cmpelevOf(float cmpz) const {
        return {cmpz, staz_, radcurv * radcurv, map_.mapgeom.wateroff};
    }

    [[nodiscard]] Cmpgeom cmpgeomOf(const BlockRow& row, float cmpdx, float cmpdy) const {
        const float north = snapped(cmpdy + row.height / 2, pass_.lattol);
        const float south = snapped(cmpdy - row.height / 2, pass_.lattol);
        return {.cmpdx = cmpdx,
                .cmpdy = cmpdy,
                .cmphw = row.width / 2,
                .ynor2 = north * north,
                .ysou2 = south * south,
                .ycorn = {north, north, south, south},
                .blkkm2 = row.blkkm2,
                .cfrac = pass_.cfrac,
                .lontol = pass_.lontol};
    }

    const MapInPass& map_;
    const Passgeom& pass_;
    const Station& station_;
    Listing& listing_;
    Offsets offsets_;
    float joinRadius2_;
    Seaopt nzmode_;  ///< as in `Nearzn`
    float staz_;     ///< as in `Cmpelev`

    float tcsum_ = 0;  ///< mGal, of this map
    float wsum_;       ///< the station's water sum, with this map's share
    bool lacksData_ = false;
};

}  // namespace

void mapcontr(const MapInPass& map, Batch& batch, Listing& listing) {
    const Wide northEdge = wide(map.mapgeom.maplatm);
    const EdgeRows edges{edgeRowAt(northEdge - map.pass.hblat),
                         edgeRowAt(northEdge - map.pass.qlatm + map.pass.hblat)};
    for (Station& station : batch.stations) {
        if (!isInWindow(map.mapgeom.quadrangle, station.window)) continue;
        if (!isInReach(map, edges, station)) continue;
        if (station.tcsums.slots.full()) {
            listing.tooManyMaps(station, map.mapgeom);
            ++station.nfcount.nf;
            continue;
        }
        Contribution contribution{map, station, listing};
        contribution.sumMap(edges);
        station.tcsums.slots.add({map.mapgeom.quadrangle, contribution.tcsum()});
        if (map.sumsWater) station.staids.wsum = contribution.wsum();
        if (contribution.lacksData()) ++station.nfcount.nf;
    }
}

}  // namespace gravred
