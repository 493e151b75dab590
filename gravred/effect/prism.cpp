#include "gravred/effect/prism.h"

#include <algorithm>
#include <cmath>

#include "arith/arith.h"
#include "gravred/effect/outpart.h"

namespace gravred {
namespace {

using arith::stored;
using arith::Wide;

constexpr float fullTurn = 6.2831855F;

/// One side of the rectangle, with the two sides that meet it at its ends.
struct Side {
    float distance;
    float end1;
    float end2;
};

/// The distance to the corner between two sides, on a level `h2` km² above the station.
float toCorner(float side1, float side2, float h2) {
    const float onLevel = side1 * side1 + side2 * side2;
    return stored(std::sqrt(Wide{onLevel} + h2));
}

/// The logarithmic term of one side of a flat-topped prism. It vanishes with the thickness.
Wide flatLogTerm(const Side& side, float h2) {
    const auto ends = [&](float level2) {
        return (Wide{side.end1} + toCorner(side.distance, side.end1, level2)) *
               (Wide{side.end2} + toCorner(side.distance, side.end2, level2));
    };
    const float distance2 = side.distance * side.distance;
    const float atNoThickness = stored(ends(0) / distance2);
    return side.distance * std::log(Wide{distance2 + h2} * atNoThickness / ends(h2));
}

/// The angular term of the corner between a side across the second axis and one across the first.
Wide flatAngleTerm(float second, float first, float h2) {
    const float edge2 = second * second + h2;
    const Wide corner = toCorner(first, second, h2);
    const float sine = stored((second * corner + edge2) / (std::sqrt(edge2) * (second + corner)));
    // For a very narrow prism the sine is so near 1 that rounding can carry it beyond.
    return arcsin(std::min(sine, 1.0F));
}

/// A corner under the sloping surface.
struct SlopeCorner {
    Wide flat;    ///< the distance to it on the station's level
    Wide raised;  ///< and up on the surface
};

SlopeCorner slopeCorner(float first, float second, float k2) {
    const Wide first2 = first * first;
    const Wide second2 = second * second;
    return {stored(std::sqrt(second2 + first2)), stored(std::sqrt(second2 + k2 * first2))};
}

}  // namespace

float flprism(const Prismwk& prismwk, float h) {
    const auto [a, b, c, d] = prismwk;
    const float h2 = h * h;
    const Wide logs = (flatLogTerm({a, c, d}, h2) + flatLogTerm({b, c, d}, h2)) +
                      (flatLogTerm({c, a, b}, h2) + flatLogTerm({d, b, a}, h2));
    const Wide theta = std::atan(Wide{a} / h) + std::atan(Wide{b} / h);
    const Wide angles =
        flatAngleTerm(d, a, h2) + 2 * theta +
        (flatAngleTerm(c, a, h2) + flatAngleTerm(c, b, h2) + flatAngleTerm(d, b, h2));
    return stored(logs + (angles - fullTurn) * h);
}

float slprism(const Prismwk& prismwk, float slope) {
    const auto [a, b, c, d] = prismwk;
    const float k2 = stored(1 + arith::square(slope));
    const float k = std::sqrt(k2);  // the length of the slope over that of its base
    const float ak = a * k;
    const float bk = b * k;
    const SlopeCorner ac = slopeCorner(a, c, k2);
    const SlopeCorner ad = slopeCorner(a, d, k2);
    const SlopeCorner bc = slopeCorner(b, c, k2);
    const SlopeCorner bd = slopeCorner(b, d, k2);

    // The sides c and d each have a term for the base and one for the sloping edge.
    const float cBase = stored(c * std::log((b + bc.flat) / c * (a + ac.flat) / c));
    const float cSlope = stored(c * std::log(c / (bk + bc.raised) * c / (ak + ac.raised)));
    const Wide dBase = d * std::log((a + ad.flat) / d * (b + bd.flat) / d);
    const Wide dSlope = d * std::log(d / (ak + ad.raised) * d / (bk + bd.raised));

    // The sides a and b have one for the wall that stands on them.
    const float aWall = stored(
        a * std::log(k2 * (c + ac.flat) * (d + ad.flat) / ((c + ac.raised) * (d + ad.raised))));
    const Wide bWall =
        b * std::log(k * (c + bc.flat) / (c + bc.raised) * (d + bd.flat) * k / (d + bd.raised));
    return stored((dSlope + cSlope) / k + bWall + dBase + aWall + cBase);
}

}  // namespace gravred
