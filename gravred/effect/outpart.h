// Areas and moments of the pieces that a circle around the station cuts from a rectangle.
#pragma once

#include <cmath>

#include "arith/arith.h"

namespace gravred {

/// The inner circle of a pass.
struct Circle {
    float radin;   ///< R, km
    float radin2;  ///< R², km²
};

/// The kinds of piece. u and v are the map's axes in either order, each reflected so that the far
/// side of the piece is positive; U, V, Un and Vn are the magnitudes of `ufar`, `vfar`, `unear` and
/// `vnear`, and us is `unear` reflected.
enum class Kcfg {
    corner = 1,  ///< beyond the circle, 0 ≤ u ≤ U and 0 ≤ v ≤ V; U < R and V < R
    strip,  ///< beyond the circle, us ≤ u ≤ U and 0 ≤ v ≤ V; the arc crosses both u edges
    discCorner,  ///< in the disc, u ≥ us and v ≥ Vn
    segment,     ///< in the disc, v ≥ Vn
    ring,  ///< beyond the circle, -Un ≤ u ≤ U and -Vn ≤ v ≤ V; it cuts the near edges only
    halfSegment,  ///< in the disc, u ≥ us and v ≥ 0
};

/// The edges of a piece, km from the station. Each kind uses those that it names.
struct Edges {
    float unear = 0;
    float ufar = 0;
    float vnear = 0;
    float vfar = 0;
    float su = 0;  ///< -1 if u is reflected, +1 if not, 0 if its moment is not wanted
    float sv = 0;  ///< the same for v
};

struct Piece {
    float parea;  ///< km²
    float pmu;    ///< km³; first moment about the station along u, reflected back
    float pmv;    ///< and along v
};

Piece outpart(Kcfg kcfg, const Edges& edges, const Circle& circle);

/// Radians, for -1 ≤ x ≤ 1.
inline float arcsin(float x) {
    return arith::stored(std::asin(arith::Wide{x}));
}

}  // namespace gravred
