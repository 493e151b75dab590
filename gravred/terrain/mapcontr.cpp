#include "gravred/terrain/mapcontr.h"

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
          wsum_{station.staids.wsum} {
        const bool atSea = station.statab.elkm < seaLevel && map.seaopt < Seaopt::land;
        nearzn_.nzmode = atSea ? map.seaopt : Seaopt::land;
        cmpelev_.staz = nearzn_.nzmode == Seaopt::surface ? 0.0F : station.statab.elkm;
        cmpelev_.radcurv2 = radcurv * radcurv;
        cmpelev_.wateroff = map.mapgeom.wateroff;
        cmpgeom_.cfrac = pass_.cfrac;
        cmpgeom_.lontol = pass_.lontol;
    }

    /// Sums the blocks within the outer radius, row by row from the north.
    void sumMap(const EdgeRows& edges) {
        const Statab& statab = station_.statab;
        SteppedScale toRow{scaleBetween(statab, edges.north), scaleBetween(statab, edges.south),
                           pass_.nbqlat};
        SteppedScale inRow{edges.north.scale, edges.south.scale, pass_.nbqlat};
        for (std::size_t row = 0; row < pass_.nbqlat; ++row) {
            const KmPerMinute toBlocks = toRow.next();
            rowScale_ = inRow.next();
            const float y = stored(stepped(offsets_.northRow, pass_.blatm, row) * toBlocks.lat);
            if (std::abs(y) < pass_.set.radout) sumRow(row, y, toBlocks.lon);
        }
    }

    [[nodiscard]] float tcsum() const { return tcsum_; }
    [[nodiscard]] float wsum() const { return wsum_; }
    [[nodiscard]] bool lacksData() const { return lacksData_; }

private:
    /// A composite block, by its place in the map and the offsets of its centre.
    struct Block {
        std::size_t row;
        std::size_t column;
        float x;
        float y;
    };

    void sumRow(std::size_t row, float y, float kmlon) {
        measureRow();
        for (std::size_t column = 0; column < pass_.nbqlon; ++column) {
            const float x = stored(stepped(offsets_.westColumn, pass_.blonm, column) * kmlon);
            const float r2 = squaredDistance(x, y);
            if (r2 >= pass_.radout2) continue;
            const Block block{row, column, x, y};
            const Blocksum sum = r2 >= pass_.radconv2 ? wholeBlock(block, r2) : compartments(block);
            tcsum_ = stored(tcsum_ + Wide{sum.cmptc} * cmpgeom_.blkfac);
            wsum_ = stored(wsum_ + Wide{sum.cmpwat} * cmpgeom_.blkkm2);
        }
    }

    /// The sizes of the blocks and compartments of the current row of blocks.
    void measureRow() {
        height_ = pass_.clatm * rowScale_.lat;
        width_ = pass_.clonm * rowScale_.lon;
        cmpgeom_.blkkm2 = stored(Wide{pass_.blarea} * rowScale_.lon * rowScale_.lat);
        cmpgeom_.blkfac = cmpgeom_.blkkm2 * rockAttraction;
        cmpgeom_.cmphw = width_ / 2;
        nearzn_.cmphh = height_ / 2;
        nearzn_.nzxlim = stored(Wide{cmpgeom_.cmphw} - pass_.lontol + width_);
        nearzn_.nzylim = stored(Wide{nearzn_.cmphh} - pass_.lattol + height_);
    }

    Blocksum wholeBlock(const Block& block, float r2) {
        cmpelev_.cmpz = map_.mapgrid.blkavg[block.row * pass_.nbqlon + block.column];
        if (cmpelev_.cmpz == 0) {
            listing_.blockWithoutData(station_, block.row, block.column);
            lacksData_ = true;
            return {};
        }
        const Effect effect = linemass(r2, cmpelev_, map_.seaopt);
        return {effect.rock, effect.water};
    }

    Blocksum compartments(const Block& block) {
        const float northY = stored(block.y + Wide{pass_.hbclat} * rowScale_.lat);
        const float westX = stored(block.x + Wide{pass_.hbclon} * rowScale_.lon);
        Blocksum sum;
        for (std::size_t p = 0; p < pass_.ncblat; ++p) {
            placeCompartmentRow(stored(stepped(northY, height_, p)));
            for (std::size_t q = 0; q < pass_.ncblon; ++q) {
                cmpgeom_.cmpdx = stored(stepped(westX, width_, q));
                sum = plusCompartment(sum, block.row * pass_.ncblat + p,
                                      block.column * pass_.ncblon + q);
            }
        }
        return sum;
    }

    void placeCompartmentRow(float y) {
        const float north = snapped(y + nearzn_.cmphh, pass_.lattol);
        const float south = snapped(y - nearzn_.cmphh, pass_.lattol);
        cmpgeom_.cmpdy = y;
        cmpgeom_.ynor2 = north * north;
        cmpgeom_.ysou2 = south * south;
        cmpgeom_.ycorn = {north, north, south, south};
        nearzn_.nzyn = north;
        nearzn_.nzys = south;
    }

    Blocksum plusCompartment(Blocksum sum, std::size_t row, std::size_t column) {
        cmpelev_.cmpz = map_.mapgrid.cmpkm[row * pass_.ncqlon + column];
        if (cmpelev_.cmpz == 0) {
            listing_.compartmentWithoutData(station_, row, column);
            lacksData_ = true;
            return sum;
        }
        const float r2 = squaredDistance(cmpgeom_.cmpdx, cmpgeom_.cmpdy);
        const Setparm& set = pass_.set;
        if (set.ijoin == Ijoin::fromStation) {
            return nearcomp(sum, r2, nearzn_, cmpgeom_, cmpelev_, map_.seaopt,
                            station_.statab.elkm);
        }
        if (set.ijoin == Ijoin::circular && r2 < joinRadius2_) {
            return circjoin(sum, r2, {set.radin, pass_.radin2}, cmpgeom_, cmpelev_, map_.seaopt);
        }
        if (r2 < pass_.radin2) return sum;
        return sum.plus(linemass(r2, cmpelev_, map_.seaopt), pass_.cfrac);
    }

    const MapInPass& map_;
    const Passgeom& pass_;
    const Station& station_;
    Listing& listing_;
    Offsets offsets_;
    float joinRadius2_;

    // The row of blocks, and the compartment, that the sum has come to.
    KmPerMinute rowScale_{};
    float height_ = 0;  ///< of a compartment
    float width_ = 0;
    Cmpelev cmpelev_{};
    Cmpgeom cmpgeom_{};
    Nearzn nearzn_{};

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
