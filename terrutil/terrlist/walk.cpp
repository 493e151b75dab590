#include "terrutil/terrlist/walk.h"

#include <cstdint>

namespace terrlist {
namespace {

using terraindb::Corner;
using terraindb::Itype;

/// A `degmin` value less 15 minutes. A degree is borrowed only from a whole one: off the grid of
/// the blocks, where nothing can be found anyway, the steps go through 95, 80 and so on.
std::int64_t quarterBack(std::int64_t degmin) {
    const std::int64_t back = degmin - 15;
    return back % 100 == 85 ? back - 40 : back;
}

std::int64_t blockEast(std::int64_t londm, Itype itype) {
    return itype == Itype::min3 ? londm - 200 : quarterBack(londm);
}

std::int64_t blockSouth(std::int64_t latdm, Itype itype) {
    return itype == Itype::min3 ? latdm - 100 : quarterBack(latdm);
}

}  // namespace

void dbwalk(terraindb::Store& store, Itype itype, const Box& box, Listing& listing) {
    terraindb::Mapblk block;
    Corner at = box.upperLeft;
    do {
        at.londm = box.upperLeft.londm;
        do {
            if (store.dbget(block, at, itype) == recio::Status::ok) listing.add(block);
            at.londm = blockEast(at.londm, itype);
        } while (at.londm >= box.lowerRight.londm);
        at.latdm = blockSouth(at.latdm, itype);
    } while (at.latdm >= box.lowerRight.latdm);
}

void tmpwalk(terraindb::TmpReader file, const Box& box, Listing& listing) {
    terraindb::Mapblk block;
    while (file.readHeader(block.maphdr)) {
        file.readElevations(block);
        const Corner at = block.maphdr.corner();
        if (at.latdm > box.upperLeft.latdm) continue;
        if (at.londm > box.upperLeft.londm || at.londm < box.lowerRight.londm) continue;
        if (at.latdm < box.lowerRight.latdm) return;
        listing.add(block);
    }
}

}  // namespace terrlist
