// Latitudes and longitudes in whole degrees and minutes. Longitudes count positive to the west.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace terraindb {

/// An angle as it was typed or stored: its minutes may be 60 or more, and either part negative.
struct Angle {
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;

    /// Degrees x 100 + minutes: 3415 is 34 degrees 15 minutes.
    [[nodiscard]] constexpr std::int64_t degmin() const {
        return std::int64_t{degrees} * 100 + minutes;
    }

    [[nodiscard]] constexpr std::int64_t inMinutes() const {
        return std::int64_t{degrees} * 60 + minutes;
    }

    /// In minutes, with both parts counted positive.
    [[nodiscard]] std::int64_t magnitude() const {
        return std::abs(std::int64_t{degrees}) * 60 + std::abs(std::int64_t{minutes});
    }
};

constexpr std::int64_t poleMinutes = std::int64_t{90} * 60;
constexpr std::int64_t fullCircleMinutes = std::int64_t{360} * 60;

/// A point, in `degmin` form. A block is known by its north-west corner.
struct Corner {
    std::int64_t latdm = 0;
    std::int64_t londm = 0;

    /// `KEY`, under which the database files the block. It keeps the low 32 bits, which is all of
    /// it for a corner on the globe.
    [[nodiscard]] constexpr std::int32_t key() const {
        return static_cast<std::int32_t>(latdm * 100000 + londm);
    }
};

}  // namespace terraindb
