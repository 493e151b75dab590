// Physical constants. Densities are in g/cm³.
#pragma once

namespace gravred {

/// The standard density of rock, at which all terrain corrections are stored.
constexpr float rockDensity = 2.67F;

constexpr float seaWaterDensity = 1.027F;

/// The constant of gravitation: mGal for each km of attraction and each g/cm³.
constexpr float gravitation = 6.67F;

/// `gravitation` x `rockDensity`.
constexpr float rockAttraction = 17.8089F;

/// km.
constexpr float earthRadius = 6371.2F;

}  // namespace gravred
