/*
 * Checks the rock and water effects of linemass against worked values and against the closed
 * formula for a vertical line. Most cases go through effectOf, which fixes the curvature limit and
 * the land option, while exactLine gives the reference without curvature. The remaining tests pin
 * down where curvature sets in and that dry land below sea level gets no water.
 */
#include "gravred/effect/linemass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace gravred {
namespace {

Effect effectOf(float r2, float cmpz, float staz) {
    return linemass(r2, {cmpz, staz, 196, false}, Seaopt::land);
}

/// The exact attraction of a line from the station's level to `depth` km below or above it.
double exactLine(double r2, double depth) {
    // The depth is squared, so above and below count alike. `r2` must be positive. For 0.25 and a
    // relief of 0.4 this is 2 - 1.56174 = 0.43826, the first worked value.
    return 1 / std::sqrt(r2) - 1 / std::sqrt(r2 + depth * depth);
}

TEST(Linemass, WorkedValues) {
    struct Row {
        float r2, cmpz, staz;
        double rock, water;
    };
    // In the fifth row the line down to the sea floor gives 0.71963 and the part above sea level
    // 0.03884. The water between is 1.027 * 0.68079 = 0.69917, and the rock is 0.71963 - 0.68079 *
    // 1.027 / 2.67 = 0.45777.
    for (const Row& row : std::vector<Row>{{0.25F, 0.5F, 0.1F, 0.43826, 0},
                                           {4, 0.5F, 0.1F, 0.0097, 0},
                                           {400, 1.1F, 0.1F, 5.8576E-5, 0},
                                           {400, 0.1F, 1.1F, 6.6424E-5, 0},
                                           {0.25F, -0.5F, 0.1F, 0.45777, 0.69917},
                                           {400, -1, 0.1F, 4.9466E-5, 8.0858E-5},
                                           // On the sea floor, where a series would diverge.
                                           {0.16F, -0.95F, -0.9F, 0.58294, -1.50491}}) {
        const Effect effect = effectOf(row.r2, row.cmpz, row.staz);
        EXPECT_NEAR(effect.rock, row.rock, std::abs(row.rock) * 2E-5) << row.r2 << " " << row.cmpz;
        // The tolerance is relative, so where 0 is expected the water must be exactly 0.
        EXPECT_NEAR(effect.water, row.water, std::abs(row.water) * 2E-5)
            << row.r2 << " " << row.cmpz;
    }
}

TEST(Linemass, TheSeriesFollowTheExactLine) {
    for (int step = 1; step <= 200; ++step) {
        const float depth = 0.005F * static_cast<float>(step);
        const double exact = exactLine(1, depth);
        EXPECT_NEAR(effectOf(1, depth, 0).rock, exact, 0.007 * exact) << depth;
        // The station is at sea level, so the whole depth is water of density 1.027 in place of
        // rock of 2.67.
        const Effect wet = effectOf(1, -depth, 0);
        EXPECT_NEAR(wet.water, 1.027 * exact, 0.015 * exact) << depth;
        EXPECT_NEAR(wet.rock, (1 - 1.027 / 2.67) * exact, 0.015 * exact) << depth;
    }
}

TEST(Linemass, TheEarthIsCurvedFromFourteenKilometresOn) {
    // The largest float below 196, the square of 14. Here 0.25 up and 0.25 down must give the same
    // effect.
    const float justInside = std::nextafter(196.0F, 0.0F);
    EXPECT_EQ(effectOf(justInside, 0.75F, 0.5F).rock, effectOf(justInside, 0.25F, 0.5F).rock);
    // At 14 km the ground drops by about 0.015 km, so 0.25 up counts as 0.235 and 0.25 down as
    // 0.265. The effect goes nearly with the square, a ratio of about 0.78.
    EXPECT_LT(effectOf(196, 0.75F, 0.5F).rock, 0.9F * effectOf(196, 0.25F, 0.5F).rock);
}

TEST(Linemass, LandBelowSeaLevelHasNoWater) {
    // The relief is 0.75 here and -0.75 below. Within the curvature limit the sign does not
    // matter, so the rock must match exactly.
    const float dry = effectOf(1, 1, 0.25F).rock;
    for (const Effect effect : {linemass(1, {-0.5F, 0.25F, 196, true}, Seaopt::land),
                                linemass(1, {-0.5F, 0.25F, 196, false}, Seaopt::lowLand)}) {
        EXPECT_EQ(effect.rock, dry);
        EXPECT_EQ(effect.water, 0);
    }
}

}  // namespace
}  // namespace gravred
