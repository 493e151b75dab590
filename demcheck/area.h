// The area that is checked, as a grid of the terrain file's cells.
#pragma once

#include <cstdint>

#include "terraindb/grid.h"

namespace demcheck {

/// The most cells of the grid in either direction: a degree at 15 seconds, and the band around it.
constexpr std::int32_t mostCells = 242;

/// An edge of the area as it was typed; of a longitude's degrees, only the magnitude.
struct Edge {
    std::int64_t degrees;
    std::int32_t minutes;
    std::int32_t seconds;

    [[nodiscard]] std::int64_t inSeconds() const { return (degrees * 60 + minutes) * 60 + seconds; }
};

/// The area in latitude, or in longitude, which counts positive to the west.
struct Span {
    Edge typedHigh;  ///< the north or the west edge

    // In grid intervals, with a band of one cell beyond each typed edge.
    std::int32_t low;   ///< `isouth` or `ieast`
    std::int32_t high;  ///< `inorth` or `iwest`

    /// `nlat` or `nlon`; 0 or less if the edges were typed the wrong way round.
    [[nodiscard]] std::int32_t cells() const { return high - low; }
};

struct Area {
    terraindb::Itype itype;
    Span lat;
    Span lon;

    /// The grid interval, seconds.
    [[nodiscard]] std::int32_t igrid() const { return terraindb::gridOf(itype).seconds; }
};

}  // namespace demcheck
