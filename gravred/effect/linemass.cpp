#include "gravred/effect/linemass.h"

#include <algorithm>

namespace gravred::line {
namespace {

// The series of 1 - 1/sqrt(1 + x).

float threeTerms(Wide x) {
    return stored(x * (0.5F - x * (0.375F - 0.3125F * x)));
}

float fourTerms(Wide x) {
    return stored(x * (0.5F - x * (0.375F - 0.3125F * x * (1 - 0.875F * x))));
}

}  // namespace

Effect wetFlat(float r2, const Cmpelev& cmpelev) {
    const Sight at = sightOf(r2, cmpelev);
    const Wide s = at.s;
    const Wide staz2 = arith::square(cmpelev.staz);
    const float xSurface = stored(staz2 * at.q);  // x for the line up or down to the sea surface

    // One form serves both lines, so the steeper decides: the series diverges beyond x = 1.
    const float u = std::max(at.x, xSurface);
    if (u >= seriesLimit) {
        return underWater(s * (1 - cosineOf(at.x)),
                          seaWaterDensity * s * (cosineOf(staz2 * at.q) - cosineOf(at.x)));
    }
    if (u <= oneTermLimit) {
        const float d2 = at.d * at.d;
        return underWater(0.5F * s * at.q * d2, seaWaterDensity / 2 * s * at.q * (d2 - staz2));
    }
    const Wide floor = fourTerms(at.x);
    return underWater(s * floor, seaWaterDensity * s * (floor - fourTerms(xSurface)));
}

Effect wetCurved(float r2, const Cmpelev& cmpelev) {
    const Sight at = sightOf(r2, cmpelev);
    const Wide s = at.s;
    const float drop = r2 / (2 * earthRadius);  // of the earth below the station's horizontal
    const auto downTo = [&](Wide depth) -> Wide {
        return threeTerms(stored(arith::square(drop + depth) * at.q));
    };
    const Wide floor = downTo(at.d);
    return underWater(s * (floor - downTo(0)),
                      seaWaterDensity * s * (floor - downTo(cmpelev.staz)));
}

}  // namespace gravred::line
