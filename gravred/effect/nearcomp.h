// Corrections carried in to the station itself. Its own compartment is computed from prisms, and
// the four that share an edge with it get a term for the ground that slopes toward them.
#pragma once

#include "gravred/effect/compartment.h"

namespace gravred {

/// The near zone, as one row of compartments meets it. Lengths are in km.
struct Nearzn {
    float nzxlim;  ///< a centre nearer than this in x, and
    float nzylim;  ///< than this in y, is that of the station's compartment or of a neighbour
    float nzyn;   ///< y of the row's north edge; exactly 0 if it all but passes through the station
    float nzys;   ///< the same for its south edge
    float cmphh;  ///< half the height of the row

    /// `surface` or `submerged` for a station that is at sea under that option, else `land`.
    Seaopt nzmode;
};

/// The effect of the station's own compartment, in km: it has yet to be divided by an area. `elkm`
/// is the station's recorded elevation, which on the sea surface is that of the bottom.
Effect ownCompartment(const Nearzn& nearzn, const Cmpgeom& cmpgeom, const Cmpelev& cmpelev,
                      Seaopt seaopt, float elkm);

/// `sum` with a compartment added whose centre is `r2` km² from the station.
Blocksum nearcomp(Blocksum sum, float r2, const Nearzn& nearzn, const Cmpgeom& cmpgeom,
                  const Cmpelev& cmpelev, Seaopt seaopt, float elkm);

}  // namespace gravred
