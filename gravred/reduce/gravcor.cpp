/*
 * Turns one station's latitude, elevation and gravity into the figures that the report and the
 * posting file carry. reduce brings the raw fields to degrees and metres, has gravcor work out the
 * corrections at the standard density, and rescales the slab, its curvature and the terrain by the
 * ratios from densitiesOf. Wide intermediates are cut back to float by stored at fixed points, so
 * regrouping a sum can change the last digits.
 */
#include "gravred/reduce/gravcor.h"

#include "arith/arith.h"
#include "arith/units.h"
#include "gravred/constants.h"

namespace gravred {

using arith::stored;
using arith::truncated;
using arith::wide;
using arith::Wide;

namespace {

constexpr float degreesPerMinute = 1.0F / 60;

/// The vertical gradient of normal gravity, and the attraction of a slab of density 2.67: mGal/m.
constexpr float freeAirGradient = 0.30877F;
constexpr float slabGradient = 0.1119F;

// In the next two, x is the square of the latitude in hundreds of degrees.

float normalGravity(Wide x) {
    return stored(((((69.43F * x - 1089.748F) * x + 6083.534F) * x - 15762.337F) * x + 15727.66F) *
                      x +
                  78031.84F);
}

/// What the latitude adds to the free-air gradient, mGal/m.
float gradientTerm(Wide x) {
    return stored((((9.11E-5F * x - 5.329E-4F) * x + 1.3553E-3F) * x - 1.3398E-3F) * x);
}

}  // namespace

Corrections gravcor(float lat, float h) {
    // At latitude 39.5 degrees this is 1560.25 * 0.0001 = 0.156025. Squaring drops the sign, so
    // both hemispheres give the same gravity.
    const float x = stored(Wide{lat} * lat * 0.0001F);
    const Wide height = h;
    return {
        .gtheo = normalGravity(x),
        .facor = stored((gradientTerm(x) - height * 7.2E-8F + freeAirGradient) * height),
        .bgcor = -(slabGradient * h),
        .cvcor =
            stored(((height * 4.449648E-14F - 3.532715E-7F) * height + 1.4639108E-3F) * height),
    };
}

Densities densitiesOf(float d1, float d2) {
    return {d1, d2, d1 / rockDensity, d2 / rockDensity};
}

Reduction reduce(const Starec& station, Elunit elunit, const Densities& densities) {
    const bool feet = elunit == Elunit::tenthsOfFoot;
    const float slat = stored(Wide{station.slatm} * degreesPerMinute + station.slatd);
    const float elevm = stored(wide(station.selev) *
                               (feet ? arith::metresPerTenthOfFoot : arith::metresPerCentimetre));
    const auto [gtheo, facor, bgcor, cvcor] = gravcor(slat, elevm);

    const float faa = stored(Wide{station.sgrav} - gtheo + facor);
    const float tccor = station.shand + station.souter;
    // The curvature is subtracted: at 1000 m bgcor is -111.9 and cvcor about 1.11, which makes
    // about -113.01 mGal.
    const float curvedSlab = bgcor - cvcor;
    const Wide topography = Wide{curvedSlab} + tccor;
    // The free-air part stays outside this scaling, since it does not depend on rock density.
    const float dfac1 = densities.dfac1;
    return {
        .ilatd = truncated(station.slatd),
        .ilond = truncated(station.slond),
        .elevation = feet ? elevm * arith::feetPerMetre : elevm,
        .gtheo = gtheo,
        .faa = faa,
        .cba1 = stored(topography * dfac1 + faa),
        .cba2 = stored(topography * densities.dfac2 + faa),
        .bougd1 = dfac1 * bgcor,
        .curvd1 = -(cvcor * dfac1),
        .terrd1 = dfac1 * tccor,
        .handd1 = station.shand * dfac1,
        .outerd1 = station.souter * dfac1,
    };
}

}  // namespace gravred
