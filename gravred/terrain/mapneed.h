// The end of a pass for one station.
#pragma once

#include <cstddef>

#include "gravred/terrain/listing.h"
#include "gravred/terrain/workareas.h"

namespace gravred {

/// Lists the maps that the station needed and that the pass did not have, counts them in its NF,
/// and returns the sum of its slots in mGal. `index` is its place in the batch, from 0.
float mapneed(Station& station, std::size_t index, const Passgeom& pass, const Mapdir& mapdir,
              Listing& listing);

}  // namespace gravred
