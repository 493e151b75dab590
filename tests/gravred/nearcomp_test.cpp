/*
 * Compares closed-form attractions of the terrain nearest a station with independent numbers. The
 * prism formulas are checked against a numerical sum and then help to build the expected values
 * for the station's own compartment. The last test subtracts the line mass from a neighbour's
 * correction, so that only the added triangle is left to compare. Lengths are in km, and the
 * gravitational constant is left out of the prism values.
 */
#include "gravred/effect/nearcomp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "gravred/effect/linemass.h"
#include "gravred/effect/prism.h"

namespace gravred {
namespace {

/// The attraction of the body between the station's level and `height(u)` over the rectangle. It is
/// summed in polar coordinates, in which the integrand is bounded.
double integrated(const Prismwk& sides, const std::function<double(double)>& height) {
    constexpr int directions = 2000;
    constexpr int steps = 200;
    const double turn = 2 * std::acos(-1.0) / directions;
    double sum = 0;
    for (int i = 0; i < directions; ++i) {
        // The half step keeps the directions off the axes, as i + 0.5 is never a multiple of 500,
        // so neither cosine nor sine is zero in the divisions below.
        const double cosine = std::cos((i + 0.5) * turn);
        const double sine = std::sin((i + 0.5) * turn);
        // The members of Prismwk are positive distances to the four sides. The sign flip makes
        // both quotients positive, and the smaller belongs to the side that the ray meets first:
        // with 0.3 and 0.4 at 45 degrees, 0.424 against 0.566.
        const double reach = std::min((cosine > 0 ? sides.pra : -sides.prb) / cosine,
                                      (sine > 0 ? sides.prc : -sides.prd) / sine);
        for (int j = 0; j < steps; ++j) {
            const double r = (j + 0.5) * reach / steps;
            // A column of height h attracts with 1/r - 1/hypot(r, h) per unit area, and the r of
            // the polar area element cancels the 1/r. As r starts half a step out, the quotient is
            // defined even where the height is 0.
            sum += (1 - r / std::hypot(r, height(r * cosine))) * reach / steps * turn;
        }
    }
    return sum;
}

TEST(Prisms, AgreeWithIntegration) {
    for (const Prismwk& sides : {Prismwk{0.3F, 0.7F, 0.4F, 0.9F}, {0.02F, 0.35F, 0.45F, 0.01F}}) {
        for (const float size : {0.05F, 0.25F, 0.5F, 5.0F}) {
            EXPECT_NEAR(flprism(sides, size), integrated(sides, [&](double) { return size; }),
                        2E-4);
            // Here size is a slope, not a height. The height changes sign with u, but hypot
            // squares it, so the rising and the falling side both add.
            EXPECT_NEAR(slprism(sides, size), integrated(sides, [&](double u) { return size * u; }),
                        2E-4);
        }
        EXPECT_NEAR(slprism(sides, 0), 0, 1E-6);
    }
}

TEST(Prisms, ExtremeShapes) {
    // The nearest side is 0.1 km away, 5000 times the thickness, so the result tends to 2 pi times
    // the thickness.
    EXPECT_NEAR(flprism({0.1F, 0.3F, 0.2F, 0.26F}, 2E-5F), 6.283 * 2E-5, 2E-7);  // an infinite slab
    // So narrow that a sine rounds to more than 1.
    EXPECT_NEAR(flprism({5.8784558E-6F, 5.8784558E-6F, 0.00548030436F, 0.46F - 0.00548030436F},
                        0.0377474502F),
                0, 1E-3);
}

// Compartments of 0.8 by 0.9 km; that of the station is centred 0.1 km west and 0.05 km south of
// it.
Cmpgeom compartment(float x = 0.1F, float y = -0.05F) {
    return {.cmpdx = x, .cmpdy = y, .cmphw = 0.4F, .blkkm2 = 2, .cfrac = 0.25F, .lontol = 0.001F};
}

Nearzn zoneOf(const Cmpgeom& cmpgeom, Seaopt nzmode) {
    return {1.199F, 1.349F, cmpgeom.cmpdy + 0.45F, cmpgeom.cmpdy - 0.45F, 0.45F, nzmode};
}

TEST(Nearcomp, TheStationsOwnCompartment) {
    // Distances to the east, west, north and south edges, with x counted westward and y northward:
    // 0.4 - 0.1, 0.4 + 0.1, 0.45 - 0.05 and 0.45 + 0.05.
    const Prismwk sides{0.3F, 0.5F, 0.4F, 0.5F};
    const double slab2 = flprism(sides, 0.2F);
    const double slab3 = flprism(sides, 0.3F);
    const double wedge = 2 * 0.36663;  // for a relief of 0.3 km
    // The floor slopes by 1.41176, so water 0.1 km deep over the station ends 0.0708 km to either
    // side; the prism covers only that strip.
    const Prismwk flooded{0.1F / 1.41176F, 0.1F / 1.41176F, 0.4F, 0.5F};
    const double overStation = slprism(flooded, 1.41176F) - flprism(flooded, 0.1F);
    struct Row {
        const char* name;
        Cmpelev cmpelev;
        Seaopt seaopt;
        double rock, water;  ///< both for unit density
    };
    using enum Seaopt;
    for (const Row& row : std::vector<Row>{
             {"hill", {0.5F, 0.2F}, land, wedge / 2, 0},
             {"level", {0.2F, 0.2F}, land, 0, 0},
             {"shore", {-0.3F, 0.2F}, land, 1.18682, 0.52193 / 1.027},
             {"dry basin", {-0.1F, 0.2F, 196, true}, land, wedge, 0},
             {"under water beside land", {0.2F, -0.1F}, submerged, wedge / 2, overStation},
             {"low land beside higher", {0.2F, -0.1F}, lowLand, wedge / 2, 0},
             {"at the waterline", {-0.3F, 0}, land, wedge, wedge},
             {"afloat where the grid has land", {0.3F, 0}, surface, slab3, slab3},
             {"in a hollow of the sea floor",
              {-0.2F, -0.5F},
              submerged,
              wedge,
              wedge - flprism(sides, 0.5F)},
             {"on a level sea floor", {-0.2F, -0.2F}, submerged, 0, -slab2},
             {"above the sea floor", {-0.5F, -0.2F}, submerged, slab3, slab3 - slab2},
             {"on a rise of the sea floor", {-0.5F, -0.2F}, land, wedge, wedge - slab2}}) {
        // The zone has land where the station itself has lowLand; the other options serve for
        // both.
        const Seaopt nzmode = row.seaopt == lowLand ? land : row.seaopt;
        const Effect effect = ownCompartment(zoneOf(compartment(), nzmode), compartment(),
                                             row.cmpelev, row.seaopt, -1);
        // Rock is lowered by the water at 1.027/2.67, so that 2.67 times rock plus water gives
        // back 2.67 times row.rock. On the shore, rock is 1.18682 - 0.52193 / 2.67 = 0.99134.
        EXPECT_NEAR(effect.water, 1.027 * row.water, 3E-5) << row.name;
        EXPECT_NEAR(effect.rock, row.rock - 1.027 / 2.67 * row.water, 3E-5) << row.name;
    }
}

TEST(Nearcomp, OnlyNeighboursAcrossAnEdgeGetATriangle) {
    const auto beyondLineMass = [](float x, float y, Seaopt nzmode = Seaopt::land) {
        const Cmpgeom cmpgeom = compartment(x, y);
        const Cmpelev cmpelev{0.5F, 0.2F, 196, false};
        const float r2 = squaredDistance(x, y);
        return nearcomp({}, r2, zoneOf(cmpgeom, nzmode), cmpgeom, cmpelev, nzmode, 0.2F).cmptc -
               0.25F * linemass(r2, cmpelev, nzmode).rock;
    };
    // A line at the triangle's centroid, on the slope to the neighbour's centre, for half its area.
    const auto triangle = [](double height, double base, double offset, double distance) {
        // The relief is 0.5 - 0.2 = 0.3 km. The centroid is two thirds of the way from the station
        // to the middle of the base. In the first check, half the area is 0.5 * 0.9 / 4 = 0.1125
        // and the cosine is 0.90139 / 0.95.
        const double cosine = distance / std::hypot(distance, 0.3);
        return (1 - cosine) / (2.0 / 3 * std::hypot(height, offset)) * height * base / 4 / (2 * 2);
    };
    // The neighbour's near edge is 0.9 - 0.4 = 0.5 km away and 0.9 km long, with its middle 0.05
    // km to the side.
    EXPECT_NEAR(beyondLineMass(0.9F, -0.05F), triangle(0.5, 0.9, 0.05, std::hypot(0.9, 0.05)),
                3E-5);
    EXPECT_NEAR(beyondLineMass(0.1F, 0.85F), triangle(0.4, 0.8, 0.1, std::hypot(0.1, 0.85)), 3E-5);
    // This neighbour touches the station's compartment only at a corner, and the next one not at
    // all, so exactly the line mass must remain.
    EXPECT_EQ(beyondLineMass(0.9F, 0.85F), 0);
    EXPECT_EQ(beyondLineMass(1.7F, -0.05F), 0);
    EXPECT_EQ(beyondLineMass(0.9F, -0.05F, Seaopt::submerged), 0);
    EXPECT_EQ(beyondLineMass(0.3995F, -0.05F), 0);  // an edge through the station
    EXPECT_EQ(beyondLineMass(0.1F, 0.45F), 0);
}

}  // namespace
}  // namespace gravred
