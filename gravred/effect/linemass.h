// A compartment as a vertical line of mass between its own elevation and the station's.
//
// At a distance r, a line of length D attracts with (1 - 1/sqrt(1 + x)) / r for each unit of area,
// where x = (D/r)². For small x the leading terms of the binomial series serve instead. The forms
// for dry land are in this header because nearly all the time of a run is spent in them.
#pragma once

#include <cmath>

#include "arith/arith.h"
#include "gravred/constants.h"
#include "gravred/effect/compartment.h"

namespace gravred {
namespace line {

using arith::stored;
using arith::Wide;

/// Up to this x one term of the series is enough; from that one on the series is given up.
constexpr float oneTermLimit = 0.006F;
constexpr float seriesLimit = 0.41F;

/// A line as the station sees it.
struct Sight {
    float r2;  ///< r², km²
    float q;   ///< 1/r²
    float s;   ///< 1/r
    float d;   ///< D: the height of the station above the compartment, km
    float x;   ///< (D/r)²
};

inline Sight sightOf(float r2, const Cmpelev& cmpelev) {
    const float q = 1 / r2;
    const float d = cmpelev.staz - cmpelev.cmpz;
    return {r2, q, std::sqrt(q), d, d * d * q};
}

/// The cosine of the angle whose squared tangent is `x`.
inline Wide cosineOf(Wide x) {
    return 1 / std::sqrt(1 + x);
}

/// The series over its first term, with as many terms as `x` needs.
inline float seriesFactor(float x) {
    const float x2 = x * x;
    float p = stored(1 - Wide{0.75F} * x);
    if (x > 0.09F) p = stored(p + Wide{0.625F} * x2);
    if (x > 0.21F) p = stored(p - Wide{0.546875F} * x * x2);
    if (x > 0.32F) p = stored(p + Wide{0.4921875F} * x2 * x2);
    return p;
}

inline float dryFlat(const Sight& at) {
    const float firstTerm = 0.5F * at.s * at.x;
    if (at.x <= oneTermLimit) return firstTerm;
    if (at.x < seriesLimit) return firstTerm * seriesFactor(at.x);
    return stored(at.s * (1 - cosineOf(at.x)));
}

/// The curved earth lowers the whole line, so terrain below the station counts for more than
/// terrain as far above it.
inline float dryCurved(const Sight& at) {
    const float twiceTheDrop = at.r2 / earthRadius;
    const float secondTerm = at.x > 0.013F ? stored(Wide{0.75F} * at.d * at.x) : 0.0F;
    const float factor = stored(Wide{0.5F * at.d} * at.s * at.q);
    return stored(factor * (Wide{at.d} + twiceTheDrop - secondTerm));
}

// The water stands between the sea surface and the compartment.
Effect wetFlat(float r2, const Cmpelev& cmpelev);
Effect wetCurved(float r2, const Cmpelev& cmpelev);

}  // namespace line

/// Effect of a compartment whose mass is condensed onto the vertical through its centre,
/// `r2` km² from the station (r2 > 0).
inline Effect linemass(float r2, const Cmpelev& cmpelev, Seaopt seaopt) {
    const bool flat = r2 < cmpelev.radcurv2;
    if (cmpelev.cmpz >= 0 || cmpelev.wateroff || seaopt == Seaopt::lowLand) {
        const line::Sight sight = line::sightOf(r2, cmpelev);
        return {flat ? line::dryFlat(sight) : line::dryCurved(sight), 0};
    }
    return flat ? line::wetFlat(r2, cmpelev) : line::wetCurved(r2, cmpelev);
}

/// The effect of a compartment under water, from that of its `rock` without the water.
inline Effect underWater(arith::Wide rock, arith::Wide water) {
    const float rounded = arith::stored(water);
    return {arith::stored(rock - arith::Wide{rounded} / rockDensity), rounded};
}

}  // namespace gravred
