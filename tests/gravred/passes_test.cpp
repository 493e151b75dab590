/*
 * Checks how a choice of terrain spacing becomes a geometry of compartments, blocks and
 * quadrangles. passgeom yields either that geometry or the reason why the sizes do not fit; the
 * geometry then tells stawin which quadrangles a station needs and fillMapgrid how to average
 * compartments into blocks.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "gravred/terrain/mapsets.h"
#include "gravred/terrain/passgeom.h"
#include "gravred/terrain/stawin.h"

namespace gravred {
namespace {

using terraindb::Itype;

// A compartment of 15 seconds is thus 0.4625 by 0.38 km, which gives the half diagonal of 0.299 km
// used below.
constexpr KmPerMinute scale{1.85F, 1.52F};

Passgeom passOver(Itype itype) {
    // std::get throws if passgeom returned a Misfit, so this serves only for settings that fit.
    return std::get<Passgeom>(passgeom(setparm(itype), scale));
}

std::optional<Misfit> misfitOf(const Setparm& set) {
    const auto geometry = passgeom(set, scale);
    if (const Misfit* const misfit = std::get_if<Misfit>(&geometry)) return *misfit;
    return std::nullopt;
}

TEST(Passgeom, TheInnerRadiusMustLieBetweenACompartmentAndTheBlocks) {
    // Half the diagonal of a compartment is 0.299 km, and of a block 1.197 km.
    Setparm set = setparm(Itype::sec15);
    EXPECT_EQ(misfitOf(set), std::nullopt);
    set.ijoin = Ijoin::circular;
    // The upper limit leaves half a block's diagonal before 4 km: 2.80 + 1.197 = 3.997 fits, 2.81
    // + 1.197 = 4.007 does not.
    for (const auto& [radin, misfit] : {std::pair{0.29F, std::optional{Misfit::radiusTooSmall}},
                                        {0.30F, std::nullopt},
                                        {2.80F, std::nullopt},
                                        {2.81F, Misfit::noRoomForBlocks}}) {
        set.radin = radin;
        EXPECT_EQ(misfitOf(set), misfit) << radin;
    }
    // The radius is still 2.81 here, so this also shows that the check of the multiples comes
    // before that of the radius.
    set.blon = 50;
    EXPECT_EQ(misfitOf(set), Misfit::notMultiples);
}

TEST(Stawin, Windows) {
    const auto window = [](std::int32_t latmin, float latfrac, std::int32_t lonmin, Itype itype) {
        // A refused station turns into six zeros, which the checks near the pole compare with
        // Six{}.
        const Window w = stawin({latmin, lonmin, latfrac, 0}, passOver(itype)).value_or(Window{});
        return std::array{w.wrowmin, w.starow, w.wrowmax, w.wcolmin, w.stacol, w.wcolmax};
    };
    using Six = std::array<std::int32_t, 6>;
    // Quadrangle numbers round up: 2107.5 / 15 = 140.5 gives row 141 and 7102 / 15 = 473.5 gives
    // column 474. With 60 by 120 minutes they are 36 and 60.
    EXPECT_EQ(window(2107, 0.5F, 7102, Itype::sec15), (Six{141, 141, 141, 474, 474, 474}));
    EXPECT_EQ(window(2107, 0.5F, 7102, Itype::min1), (Six{140, 141, 142, 473, 474, 475}));
    EXPECT_EQ(window(2107, 0.5F, 7102, Itype::min3), (Six{34, 36, 37, 59, 60, 61}));

    // A station on an edge belongs to the quadrangle north and west of it.
    EXPECT_EQ(window(2100, 0, 7095, Itype::sec30), (Six{140, 141, 141, 473, 474, 474}));

    EXPECT_NE(window(73 * 60, 0, 7102, Itype::min3), Six{});
    for (const std::int32_t degrees : {80, 89, 90, 180}) {
        EXPECT_EQ(window(degrees * 60, 0, 7102, Itype::min3), Six{}) << degrees;
    }
}

TEST(Mapgrid, BlocksAverageTheCompartmentsThatHaveData) {
    terraindb::Mapblk block;
    for (const auto& [row, column, metres] :
         {std::tuple{0U, 0U, 100}, {1U, 1U, 300}, {0U, 2U, 50}, {1U, 3U, -50}, {29U, 29U, 800}}) {
        // Two by two compartments make a block, so the first block averages 100 and 300 m to 0.2
        // km and ignores its two zeros. In the second, 50 and -50 cancel; the result is 1.0E-4
        // because 0 stands for a block without data, like the third.
        block.mapelev[row * 30 + column] = metres;
    }
    Mapgrid mapgrid{};
    fillMapgrid(mapgrid, block, passOver(Itype::sec30));
    EXPECT_FLOAT_EQ(mapgrid.blkavg[0], 0.2F);
    EXPECT_EQ(mapgrid.blkavg[1], 1.0E-4F);
    EXPECT_EQ(mapgrid.blkavg[2], 0);
    EXPECT_FLOAT_EQ(mapgrid.blkavg[224], 0.8F);
}

}  // namespace
}  // namespace gravred
