// The reduction of one station. Gravity is in mGal, and absolute values lack their leading 9.
#pragma once

#include <cstdint>

#include "gravred/reduce/station.h"

namespace gravred {

struct Corrections {
    float gtheo;  ///< normal gravity of the Geodetic Reference System 1967, less 900000
    float facor;  ///< free-air correction
    float bgcor;  ///< Bouguer slab at density 2.67; negative above sea level
    float cvcor;  ///< curvature of that slab; it is subtracted
};

/// At latitude `lat` degrees and `h` metres above sea level.
Corrections gravcor(float lat, float h);

/// The two densities for the Bouguer anomalies, g/cm³.
struct Densities {
    float d1;
    float d2;
    float dfac1;  ///< `d1` over the standard density
    float dfac2;  ///< `d2` over the standard density
};

Densities densitiesOf(float d1, float d2);

/// A reduced station. The corrections are at density `d1` and have the sign with which they enter
/// the anomaly: `cba1` = `faa` + `bougd1` + `curvd1` + `terrd1`.
struct Reduction {
    std::int32_t ilatd;  ///< whole degrees of latitude
    std::int32_t ilond;  ///< whole degrees of longitude, with the sign they were written with
    float elevation;     ///< in feet if the station file is, else in metres
    float gtheo;         ///< normal gravity less 900000
    float faa;           ///< free-air anomaly
    float cba1;          ///< complete Bouguer anomaly at `d1`
    float cba2;          ///< and at `d2`
    float bougd1;        ///< Bouguer slab
    float curvd1;        ///< its curvature
    float terrd1;        ///< terrain: the sum of the next two
    float handd1;        ///< hand (inner) terrain correction
    float outerd1;       ///< outer terrain correction
};

Reduction reduce(const Starec& station, Elunit elunit, const Densities& densities);

}  // namespace gravred
