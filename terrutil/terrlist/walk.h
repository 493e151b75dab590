// The two ways through the blocks of a latitude and longitude box.
#pragma once

#include "terraindb/store.h"
#include "terraindb/tmpfile.h"
#include "terrutil/terrlist/listing.h"

namespace terrlist {

/// A block is in the box when its north-west corner is, edges included.
struct Box {
    terraindb::Corner upperLeft;
    terraindb::Corner lowerRight;
};

/// Looks up every position from the upper left corner eastward, and row by row southward. The first
/// position of a row and the first row are looked up even if the corners are the wrong way round.
void dbwalk(terraindb::Store& store, terraindb::Itype itype, const Box& box, Listing& listing);

/// Reads a temporary terrain file, whose rows run from north to south, as far as the box reaches.
void tmpwalk(terraindb::TmpReader file, const Box& box, Listing& listing);

}  // namespace terrlist
