// The terrain-correction file: the header lines of the station file, then one line for each
// station.
#pragma once

#include <optional>

#include "gravred/reduce/station.h"
#include "recio/unit.h"

namespace gravred {

constexpr int tcfileUnit = 14;

/// The computed terrain corrections of a station, mGal.
struct Computed {
    float near;  ///< of the inner zone, at density 2.67; 0 in a run without one
    float oc1;   ///< from there to 166.7 km, at density 2.67
    float oc2;   ///< the same at the second density
};

void writeTcline(recio::TextUnit& file, const Staid& staid, float hand, const Computed& computed);

/// None at the end of the file.
std::optional<Computed> readTcline(recio::TextUnit& file);

}  // namespace gravred
