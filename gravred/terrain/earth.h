// Lengths on the ellipsoid.
#pragma once

#include <cmath>

#include "arith/arith.h"

namespace gravred {

constexpr float radiansPerDegree = 0.01745329F;

/// The lengths of one minute of arc at some latitude, km.
struct KmPerMinute {
    float lat;  ///< from north to south
    float lon;  ///< from east to west
};

/// The length of a minute of longitude, km, where the cosine of the latitude is `cosine`.
inline arith::Wide kmPerMinuteOfLongitude(float cosine) {
    return (1.861656F - arith::Wide{0.006343F} * (cosine * cosine)) * cosine;
}

inline KmPerMinute kmPerMinute(arith::Wide radians) {
    using arith::stored;
    const float cosine = stored(std::cos(radians));
    const arith::Wide cos2 = cosine * cosine;
    return {stored((0.00016F * cos2 - 0.019028F) * cos2 + 1.861656F),
            stored(kmPerMinuteOfLongitude(cosine))};
}

}  // namespace gravred
