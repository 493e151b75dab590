// The vertical attraction, at the station, of two bodies that stand on a rectangle around it. The
// results are in km: times the constant of gravitation and a density they give mGal.
#pragma once

namespace gravred {

/// The rectangle, by the distances from the station to its sides in km. All must be positive.
struct Prismwk {
    float pra;  ///< along the first axis, forward
    float prb;  ///< and backward
    float prc;  ///< along the second axis, forward
    float prd;  ///< and backward
};

/// The prism of thickness `h` km (h > 0) that has the station in its top or bottom face.
float flprism(const Prismwk& prismwk, float h);

/// The body between the station's level and a surface that rises from the station both ways along
/// the first axis, by `slope` km for each km.
float slprism(const Prismwk& prismwk, float slope);

}  // namespace gravred
