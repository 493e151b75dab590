// The circular inner join: of a compartment that the inner circle cuts, only the part beyond the
// circle counts, as a line mass at its centroid.
#pragma once

#include "gravred/effect/compartment.h"
#include "gravred/effect/outpart.h"

namespace gravred {

/// The part of a compartment that lies beyond the circle.
struct Beyond {
    enum class Shape {
        nothing,
        whole,
        sloping,    ///< one compact piece, taken to lie on the slope from the station to the centre
        scattered,  ///< several pieces or a ring, which keep the compartment's elevation
    };

    Shape shape;
    float tarea = 0;  ///< km²; of all pieces together
    float dsqc = 0;   ///< km²; squared distance of the centroid of the piece that reaches farthest
};

/// The circle's radius must exceed half the compartment's diagonal.
Beyond partBeyond(const Circle& circle, const Cmpgeom& cmpgeom);

/// `sum` with that part of the compartment added. Its centre is `dsqcen` km² from the station.
Blocksum circjoin(Blocksum sum, float dsqcen, const Circle& circle, const Cmpgeom& cmpgeom,
                  const Cmpelev& cmpelev, Seaopt seaopt);

}  // namespace gravred
