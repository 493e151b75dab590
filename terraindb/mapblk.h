// A block of terrain data, also called a map.
#pragma once

#include <array>
#include <cstdint>

#include "recio/chars.h"
#include "terraindb/degmin.h"
#include "terraindb/grid.h"

namespace terraindb {

/// A block's header, with numbers of the type `Word`.
template <class Word>
struct Header {
    recio::Chars<12> maplabel;  ///< the name under which the map is listed
    Word nwlatd = 0;            ///< north-west corner: degrees of latitude
    Word nwlatm = 0;            ///< and its minutes
    Word nwlond = 0;            ///< degrees of longitude, positive west
    Word nwlonm = 0;            ///< and its minutes
    Word kf = 0;                ///< units code
    Word hval6 = 0;             ///< carried along and listed, never interpreted
    Word hval7 = 0;             ///< likewise

    [[nodiscard]] constexpr bool isMetric() const { return kf == 33 || kf == 73; }

    /// Whether the block's terrain below sea level is dry land.
    [[nodiscard]] constexpr bool isDry() const { return kf >= 38; }

    [[nodiscard]] constexpr Angle north() const { return {nwlatd, nwlatm}; }
    [[nodiscard]] constexpr Angle west() const { return {nwlond, nwlonm}; }
    [[nodiscard]] constexpr Corner corner() const { return {north().degmin(), west().degmin()}; }
};

/// Calls `use` with the values of `header`, in the order in which files hold them.
template <class AnyHeader, class Use>
decltype(auto) withValues(AnyHeader& header, Use use) {
    return use(header.maplabel, header.nwlatd, header.nwlatm, header.nwlond, header.nwlonm,
               header.kf, header.hval6, header.hval7);
}

template <class Word>
struct Block {
    Header<Word> maphdr;

    /// Whole metres, 0 for no data; rows from north to south, each from west to east. A grid uses
    /// the first `elevations()` of them.
    std::array<Word, mostElevations> mapelev{};
};

using Maphdr = Header<std::int32_t>;

/// A block as the programs and the temporary terrain files hold it.
using Mapblk = Block<std::int32_t>;

/// A block as the database holds it.
using Dbrec = Block<std::int16_t>;

/// The elevations of `block` that a grid of the type `itype` uses.
template <class AnyBlock>
auto elevationsOf(AnyBlock& block, Itype itype) {
    return std::span{block.mapelev}.first(gridOf(itype).elevations());
}

}  // namespace terraindb
