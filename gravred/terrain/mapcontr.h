// The contribution of one map to the stations that it is in reach of.
#pragma once

#include "gravred/terrain/listing.h"
#include "gravred/terrain/workareas.h"

namespace gravred {

/// One map of one pass.
struct MapInPass {
    const Passgeom& pass;
    const Mapgeom& mapgeom;
    const Mapgrid& mapgrid;
    Seaopt seaopt;
    bool sumsWater;  ///< false in a pass over terrain whose water has been counted already
};

/// Gives the map a slot of every station that needs it, and sums its effect there. Terrain without
/// data, and a map that finds no slot free, are reported in the listing and counted in NF.
void mapcontr(const MapInPass& map, Batch& batch, Listing& listing);

}  // namespace gravred
