/*
 * Holds the fixed table of four map sets and turns one of them into the geometry that a pass
 * computes with. A set comes from `setparm`, may be altered by the caller, and goes to `passgeom`,
 * which first tests the divisions, then derives sizes and counts, and last tests the radii against
 * those sizes. The result is either a complete geometry or the reason why there is none. Nothing
 * is kept between calls.
 */
#include "gravred/terrain/passgeom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::wide;
using arith::Wide;
using terraindb::Itype;

// clang-format off
constexpr std::array<Setparm, 4> mapSets{{
    //             quadrangle compartment  block    units  radin  radout  radconv
    {Itype::sec15, 15,  15,   15, 15,      60, 60,  60,     0.0F,   5.0F,  4.0F, Ijoin::fromStation},
    {Itype::sec30, 15,  15,   30, 30,      60, 60,  60,     0.0F,   5.0F,  4.0F, Ijoin::fromStation},
    {Itype::min1,  15,  15,    1,  1,       3,  3,   1,     5.0F,  21.0F, 14.0F, Ijoin::piecemeal},
    {Itype::min3,  60, 120,    3,  3,      12, 12,   1,    21.0F, 166.7F, 60.0F, Ijoin::piecemeal},
}};
// clang-format on

constexpr std::size_t countOf(std::int32_t whole, std::int32_t part) {
    return static_cast<std::size_t>(whole / part);
}

/// Whether a map set has the shape of its grid, and fits the work areas.
constexpr bool fitsItsGrid(const Setparm& set) {
    const terraindb::Grid& grid = terraindb::gridOf(set.itype);
    // For `sec15` this is 15 * 60 = 900 units, so 900 / 15 = 60 rows of compartments and 900 / 60
    // = 15 rows of blocks. Its 15 * 15 = 225 blocks just fill `mostBlocks`.
    const std::int32_t height = set.qlat * set.units;
    const std::int32_t width = set.qlon * set.units;
    return countOf(height, set.clat) == grid.rows && countOf(width, set.clon) == grid.columns &&
           countOf(height, set.blat) * countOf(width, set.blon) <= mostBlocks &&
           std::max(countOf(set.blat, set.clat), countOf(set.blon, set.clon)) <= largestBlockSide;
}
static_assert(std::ranges::all_of(mapSets, fitsItsGrid));

// That compartments also fill the quadrangle follows from the two tests. The compartment and the
// block must not be zero.
bool areMultiples(std::int32_t compartment, std::int32_t block, std::int32_t quadrangle) {
    return block % compartment == 0 && quadrangle % block == 0;
}

Passgeom derive(const Setparm& set, KmPerMinute kmmax) {
    const auto minutes = [&](std::int32_t size) { return stored(wide(size) / wide(set.units)); };
    Passgeom pass{};
    pass.set = set;
    pass.radin2 = set.radin * set.radin;
    pass.radout2 = set.radout * set.radout;
    pass.radconv2 = set.radconv * set.radconv;
    pass.ncqlon = countOf(set.qlon * set.units, set.clon);
    pass.nbqlat = countOf(set.qlat * set.units, set.blat);
    pass.nbqlon = countOf(set.qlon * set.units, set.blon);
    pass.ncblat = countOf(set.blat, set.clat);
    pass.ncblon = countOf(set.blon, set.clon);
    pass.qlatm = static_cast<float>(set.qlat);
    pass.qlonm = static_cast<float>(set.qlon);
    pass.blatm = minutes(set.blat);
    pass.blonm = minutes(set.blon);
    pass.clatm = minutes(set.clat);
    pass.clonm = minutes(set.clon);
    pass.hblat = pass.blatm / 2;
    pass.hblon = pass.blonm / 2;
    pass.qblat = pass.qlatm - pass.hblat;
    pass.qblon = pass.qlonm - pass.hblon;
    pass.hbclat = pass.hblat - pass.clatm / 2;
    pass.hbclon = pass.hblon - pass.clonm / 2;
    pass.blarea = pass.blatm * pass.blonm;
    // 0.0625 for a block of 4 by 4 compartments.
    pass.cfrac = 1 / static_cast<float>(pass.ncblat * pass.ncblon);
    pass.lattol = kmmax.lat / 1000;
    pass.lontol = kmmax.lon / 1000;
    return pass;
}

std::optional<Misfit> checkRadii(const Passgeom& pass, KmPerMinute kmmax) {
    const Setparm& set = pass.set;
    const Wide halfHeight = kmmax.lat * pass.clatm / 2;
    const Wide halfWidth = kmmax.lon * pass.clonm / 2;
    // A pass from the station has no inner circle to test. For the others the circle must reach
    // beyond half the diagonal of a compartment.
    if (set.ijoin != Ijoin::fromStation && pass.radin2 <= square(halfWidth) + square(halfHeight)) {
        return Misfit::radiusTooSmall;
    }
    // How far the corners of a block lie from its centre. For `min1`, at about 1.85 km to the
    // minute, that is some 3.9 km, well within the 14 - 5 = 9 km between the radii.
    const Wide halfBlockDiagonal = std::sqrt(square(static_cast<Wide>(pass.ncblat) * halfHeight) +
                                             square(static_cast<Wide>(pass.ncblon) * halfWidth));
    if (Wide{set.radconv} - set.radin <= halfBlockDiagonal) return Misfit::noRoomForBlocks;
    return std::nullopt;
}

}  // namespace

Setparm setparm(Itype itype) {
    return *std::ranges::find(mapSets, itype, &Setparm::itype);
}

std::variant<Passgeom, Misfit> passgeom(const Setparm& set, KmPerMinute kmmax) {
    // This has to come before `derive`, whose counts drop any remainder.
    if (!areMultiples(set.clat, set.blat, set.qlat * set.units) ||
        !areMultiples(set.clon, set.blon, set.qlon * set.units)) {
        return Misfit::notMultiples;
    }
    const Passgeom pass = derive(set, kmmax);
    if (const std::optional<Misfit> misfit = checkRadii(pass, kmmax)) return *misfit;
    return pass;
}

}  // namespace gravred
