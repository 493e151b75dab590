// The grids of terrain data: their shapes, files and names, in one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace terraindb {

/// `ITYPE`: the grid type, by the number that users type for it.
enum class Itype { sec15 = 1, sec30, min1, min3, sec30init, min3init };

/// `ISPAC`: the spacing of the finest grid of a run, in seconds.
enum class Ispac { sec15 = 15, sec30 = 30 };

/// The numbers after the label in a block's header.
constexpr std::size_t headerValues = 7;

struct Grid {
    Itype itype;
    std::int32_t seconds;  ///< between two elevations, in latitude and in longitude
    std::size_t rows;      ///< of elevations in one block
    std::size_t columns;
    std::string_view dataFile;
    std::string_view keyFile;

    // The init grids are neither loaded nor extracted, and lack the following.
    std::string_view mapFile = {};   ///< the text that TERRLOAD reads
    std::string_view maplabel = {};  ///< what TERRLOAD labels every block with
    std::string_view levlab = {};    ///< the grid's name in messages

    [[nodiscard]] constexpr std::size_t elevations() const { return rows * columns; }

    /// The 16-bit words of a stored block: six of the label, the header values, the elevations.
    [[nodiscard]] constexpr std::size_t dbnwrd() const { return 6 + headerValues + elevations(); }

    /// The bytes of a record of the data file: those of a block, rounded up to a multiple of 8.
    [[nodiscard]] constexpr std::size_t dbrecl() const { return (2 * dbnwrd() + 7) / 8 * 8; }

    [[nodiscard]] constexpr int dataUnit() const { return 33 + static_cast<int>(itype); }
    [[nodiscard]] constexpr int keyUnit() const { return 39 + static_cast<int>(itype); }
};

// clang-format off
constexpr std::array<Grid, 6> grids{{
    {Itype::sec15,      15, 60, 60, "15sec.dat", "k15sec.dat", "15sec.ter", "15sec terr", "15 SEC"},
    {Itype::sec30,      30, 30, 30, "30sec.dat", "k30sec.dat", "30sec.ter", "30sec terr", "30 SEC"},
    {Itype::min1,       60, 15, 15, "1min.dat",  "k1min.dat",  "1min.ter",  " 1min terr", " 1 MIN"},
    {Itype::min3,      180, 20, 40, "3min.dat",  "k3min.dat",  "3min.ter",  " 3min terr", " 3 MIN"},
    {Itype::sec30init,  30, 30, 30, "30secinit.dat", "k30secin.dat"},
    {Itype::min3init,  180,  5,  5, "3mininit.dat",  "k3minin.dat"},
}};
// clang-format on

/// The place of a grid in `grids`.
constexpr std::size_t indexOf(Itype itype) {
    return static_cast<std::size_t>(itype) - 1;
}

constexpr const Grid& gridOf(Itype itype) {
    return grids[indexOf(itype)];
}

constexpr std::size_t mostElevations = gridOf(Itype::sec15).elevations();

/// None for a number that is no grid type.
constexpr std::optional<Itype> itypeOf(std::int32_t number) {
    if (number < 1 || number > std::ssize(grids)) return std::nullopt;
    return static_cast<Itype>(number);
}

/// None for a spacing other than 15 and 30 seconds.
constexpr std::optional<Ispac> ispacOf(std::int32_t seconds) {
    if (seconds != 15 && seconds != 30) return std::nullopt;
    return static_cast<Ispac>(seconds);
}

/// The three grids that a terrain correction works with, from the finest to the coarsest.
constexpr std::array<Itype, 3> gridsOfRun(Ispac ispac) {
    return {ispac == Ispac::sec15 ? Itype::sec15 : Itype::sec30, Itype::min1, Itype::min3};
}

}  // namespace terraindb
