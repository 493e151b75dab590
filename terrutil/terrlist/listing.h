// TERRAIN.PRT.
#pragma once

#include <array>
#include <cstddef>

#include "recio/unit.h"
#include "terraindb/mapblk.h"

namespace terrlist {

/// Lists blocks of one grid in full, or their headers alone, three to a line.
class Listing {
public:
    Listing(recio::TextUnit& file, terraindb::Itype itype, bool headersOnly)
        : file_{file}, itype_{itype}, headersOnly_{headersOnly} {}

    void add(const terraindb::Mapblk& block);

    /// Writes the headers that are waiting for their line to fill.
    void flush();

private:
    void hdrbatch(const terraindb::Maphdr& maphdr);

    recio::TextUnit& file_;
    terraindb::Itype itype_;
    bool headersOnly_;
    std::array<terraindb::Maphdr, 3> waiting_;
    std::size_t nhdr_ = 0;  ///< how many of them are in use
};

}  // namespace terrlist
