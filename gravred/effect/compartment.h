// What the effect of a compartment is computed from, and where it is summed. Lengths are in km;
// x is counted westward from the station, y northward, elevations upward from sea level.
#pragma once

#include <array>

#include "arith/arith.h"

namespace gravred {

/// `isea`: where the stations stand, by the number that is typed for it.
enum class Seaopt {
    surface = -2,    ///< on the sea surface; a station's elevation is the depth of the bottom
    submerged = -1,  ///< under water, at their (negative) elevations
    land = 0,        ///< on land above sea level; terrain below sea level is under water
    lowLand = 1,     ///< on land, some below sea level, where the terrain is dry too
};

struct Cmpelev {
    float cmpz;      ///< elevation of the compartment or block
    float staz;      ///< elevation of the station; 0 on the sea surface
    float radcurv2;  ///< km²; from this squared distance on, the earth is curved
    bool wateroff;   ///< on this map, terrain below sea level is dry
};

struct Cmpgeom {
    float cmpdx;  ///< x of the compartment's centre
    float cmpdy;  ///< y of its centre
    float cmphw;  ///< half its width
    float ynor2;  ///< km²; the square of the y of its north edge
    float ysou2;  ///< and of its south edge

    /// y of its corners: north-west, north-east, south-east, south-west. Exactly 0 for an edge that
    /// all but passes through the station.
    std::array<float, 4> ycorn;

    float blkkm2;  ///< km²; the area of the composite block that it is part of
    float cfrac;   ///< its share of that area
    float lontol;  ///< an edge this close to the station's meridian passes through the station
};

/// Attraction per unit area, 1/km; in km where it is that of a whole prism.
struct Effect {
    float rock;   ///< at density 2.67, sea water taken off
    float water;  ///< at density 1.027; zero on land
};

/// The effect of a composite block, 1/km, as it is summed over the block's compartments.
struct Blocksum {
    float cmptc = 0;   ///< rock
    float cmpwat = 0;  ///< water

    /// This sum with `effect` added for the share `weight` of the block's area.
    [[nodiscard]] Blocksum plus(Effect effect, float weight) const {
        const auto add = [weight](float sum, float term) {
            return arith::stored(arith::Wide{term} * weight + sum);
        };
        return {add(cmptc, effect.rock), effect.water == 0 ? cmpwat : add(cmpwat, effect.water)};
    }
};

/// x² + y².
inline float squaredDistance(float x, float y) {
    return arith::stored(arith::square(x) + arith::square(y));
}

/// `offset`, or exactly 0 if it is within `tolerance` of that.
inline float snapped(float offset, float tolerance) {
    return std::abs(offset) < tolerance ? 0.0F : offset;
}

/// `cmpelev` for a point at `r2` km² from the station, on the straight slope from the station to
/// the compartment's centre at `r2centre` km².
inline Cmpelev alongSlope(Cmpelev cmpelev, float r2, float r2centre) {
    using arith::Wide;
    const Wide relief = Wide{cmpelev.cmpz} - cmpelev.staz;
    cmpelev.cmpz = arith::stored(relief * std::sqrt(Wide{r2} / r2centre) + cmpelev.staz);
    return cmpelev;
}

}  // namespace gravred
