#include "gravred/effect/nearcomp.h"

#include <cmath>

#include "gravred/effect/linemass.h"
#include "gravred/effect/prism.h"

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::Wide;

/// The station's compartment along one axis.
struct Axis {
    float offset;  ///< of its centre from the station, without sign
    float half;    ///< half its size

    /// Twice the mean distance of the compartment's points from the station along this axis.
    [[nodiscard]] float measure() const { return stored(square(offset) / half + half); }
};

/// The ground of the station's compartment: two planes that meet at the station and have, on
/// average, the compartment's elevation.
struct Ground {
    Prismwk prismwk;
    float relief;  ///< km between the station and the compartment's elevation
    float slope;

    [[nodiscard]] float wedge() const { return slprism(prismwk, slope); }
    [[nodiscard]] float slab(float thickness) const { return flprism(prismwk, thickness); }

    /// The part on which the planes stay within `height` km of the station.
    [[nodiscard]] Ground within(float height) const {
        const float reach = height / slope;
        return {{reach, reach, prismwk.prc, prismwk.prd}, relief, slope};
    }
};

/// The planes slope along the axis with the smaller measure; `y` on a tie.
Ground groundOf(const Axis& x, const Axis& y, float relief) {
    const bool alongY = y.measure() <= x.measure();
    const Axis& first = alongY ? y : x;
    const Axis& second = alongY ? x : y;
    return {{first.half - first.offset, first.half + first.offset, second.half - second.offset,
             second.half + second.offset},
            relief,
            2 * relief / first.measure()};
}

/// Attractions in km, both for unit density.
struct Attraction {
    float rock;
    float water;
};

Attraction dryGround(const Ground& ground, float staz, Seaopt seaopt) {
    const float rock = ground.relief != 0 ? 0.5F * ground.wedge() : 0.0F;
    if (staz >= 0 || seaopt == Seaopt::lowLand) return {rock, 0};
    // Water stands over the station, out to where the ground rises above the sea.
    const Ground flooded = ground.within(-staz);
    return {rock, flooded.wedge() - flooded.slab(-staz)};
}

/// A station on land, beside water that begins where the ground has fallen to sea level.
Attraction shore(const Ground& ground, float staz) {
    const float wedge = ground.wedge();
    const Ground dry = ground.within(staz);
    return {wedge, stored(Wide{dry.slab(staz)} - dry.wedge() - ground.slab(staz) + wedge)};
}

/// A station at or below sea level. One that is `atSea` has level ground below it; any other
/// stands on the ground itself.
Attraction seaFloor(const Ground& ground, float staz, float cmpz, bool atSea) {
    float body = 0;
    if (staz != cmpz) body = atSea && cmpz < staz ? ground.slab(ground.relief) : ground.wedge();
    return {body, staz == 0 ? body : body - ground.slab(-staz)};
}

/// The part of the station's compartment that faces a neighbour: a triangle with its apex at the
/// station and its base on their common edge.
struct Triangle {
    float height;
    float end1;  ///< where the base ends, along the edge
    float end2;
};

/// What the triangle adds to the rock sum: a line mass at its centroid, for half its area.
Wide triangleTerm(const Triangle& triangle, float r2, const Cmpelev& cmpelev, Seaopt seaopt,
                  float blkkm2) {
    const auto [height, end1, end2] = triangle;
    const float r2centroid = stored((4 * square(height) + square(Wide{end1} + end2)) / 9);
    const Effect effect = linemass(r2centroid, alongSlope(cmpelev, r2centroid, r2), seaopt);
    const float weight = stored(std::abs(0.25F * (Wide{end1} - end2) * height) / blkkm2);
    // The area divides a second time: results must stay comparable with stored ones.
    return Wide{effect.rock * weight} / blkkm2;
}

bool hasEdgeThroughStation(const Nearzn& nearzn, const Cmpgeom& cmpgeom) {
    return nearzn.nzyn == 0 || nearzn.nzys == 0 ||
           std::abs(std::abs(cmpgeom.cmpdx) - cmpgeom.cmphw) < cmpgeom.lontol;
}

}  // namespace

Effect ownCompartment(const Nearzn& nearzn, const Cmpgeom& cmpgeom, const Cmpelev& cmpelev,
                      Seaopt seaopt, float elkm) {
    const float staz = cmpelev.staz;
    const Ground ground =
        groundOf({std::abs(cmpgeom.cmpdx), cmpgeom.cmphw}, {std::abs(cmpgeom.cmpdy), nearzn.cmphh},
                 std::abs(cmpelev.cmpz - staz));
    // Under a station on the sea surface its own sounding, not the grid, says if there is water.
    const float cmpz = staz == 0 && nearzn.nzmode == Seaopt::surface ? elkm : cmpelev.cmpz;

    Attraction attraction{};
    if (cmpz >= 0) {
        attraction = dryGround(ground, staz, seaopt);
    } else if (cmpelev.wateroff) {
        attraction = {ground.wedge(), 0};
    } else if (staz > 0) {
        attraction = shore(ground, staz);
    } else {
        attraction = seaFloor(ground, staz, cmpz, nearzn.nzmode != Seaopt::land);
    }
    return underWater(attraction.rock, seaWaterDensity * attraction.water);
}

Blocksum nearcomp(Blocksum sum, float r2, const Nearzn& nearzn, const Cmpgeom& cmpgeom,
                  const Cmpelev& cmpelev, Seaopt seaopt, float elkm) {
    const float dx = cmpgeom.cmpdx;
    const float dy = cmpgeom.cmpdy;
    const float hw = cmpgeom.cmphw;
    const float hh = nearzn.cmphh;
    const bool near = std::abs(dx) < nearzn.nzxlim && std::abs(dy) < nearzn.nzylim &&
                      !hasEdgeThroughStation(nearzn, cmpgeom);
    const bool inRow = near && std::abs(dy) <= hh;
    const bool inColumn = near && std::abs(dx) <= hw;

    if (inRow && inColumn) {
        const Effect own = ownCompartment(nearzn, cmpgeom, cmpelev, seaopt, elkm);
        return {stored(sum.cmptc + Wide{own.rock} / cmpgeom.blkkm2),
                stored(sum.cmpwat + Wide{own.water} / cmpgeom.blkkm2)};
    }
    if ((inRow || inColumn) && nearzn.nzmode == Seaopt::land) {
        if (cmpelev.cmpz == cmpelev.staz) return sum;
        const Triangle triangle = inRow ? Triangle{std::abs(dx) - hw, dy + hh, dy - hh}
                                        : Triangle{std::abs(dy) - hh, dx + hw, dx - hw};
        sum.cmptc = stored(sum.cmptc + triangleTerm(triangle, r2, cmpelev, seaopt, cmpgeom.blkkm2));
    }
    return sum.plus(linemass(r2, cmpelev, seaopt), cmpgeom.cfrac);
}

}  // namespace gravred
