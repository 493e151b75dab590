/*
 * Checks the area and centroid of what a circle cuts from a rectangular compartment, and the
 * effect that is added for it. The reference is a sum over thin strips: inDisc takes the part
 * within the unit circle, and beyondDisc subtracts that from the whole rectangle. The single kinds
 * of piece are compared first, then whole compartments in a sweep of sizes and positions. The
 * sweep collects the figure of each case in a set, which is examined at the end to prove that the
 * intended cases did occur. The last test compares what circjoin adds with linemass at the
 * expected distance and relief.
 */
#include "gravred/effect/circjoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "gravred/effect/linemass.h"

namespace gravred {
namespace {

using Shape = Beyond::Shape;

constexpr Circle unitCircle{1, 1};

// Holds moments rather than a centroid, because moments can be subtracted like areas.
struct Region {
    double area = 0;
    double xMoment = 0;
    double yMoment = 0;

    Region operator-(const Region& other) const {
        return {area - other.area, xMoment - other.xMoment, yMoment - other.yMoment};
    }
    // Divides by the area, so an empty region gives no usable distance.
    [[nodiscard]] double centroidDistance() const { return std::hypot(xMoment, yMoment) / area; }
};

/// The part of a rectangle inside the unit circle, summed over thin strips.
Region inDisc(double x1, double x2, double y1, double y2) {
    constexpr int strips = 2000;
    const double width = (x2 - x1) / strips;
    Region sum;
    for (int i = 0; i < strips; ++i) {
        const double x = x1 + (i + 0.5) * width;
        // Outside the circle `half` is 0, so `high - low` cannot be positive and the strip counts
        // for nothing.
        const double half = std::sqrt(std::max(1 - x * x, 0.0));
        const double low = std::max(y1, -half);
        const double high = std::min(y2, half);
        const double area = std::max(high - low, 0.0) * width;
        // A strip's centroid lies midway between its ends, hence (low + high) / 2.
        sum = {sum.area + area, sum.xMoment + area * x, sum.yMoment + area * (low + high) / 2};
    }
    return sum;
}

Region beyondDisc(double x1, double x2, double y1, double y2) {
    const double area = (x2 - x1) * (y2 - y1);
    return Region{area, area * (x1 + x2) / 2, area * (y1 + y2) / 2} - inDisc(x1, x2, y1, y2);
}

TEST(Outpart, EveryKindAgreesWithIntegration) {
    // Edges that a kind does not use are 0. For the kinds within the disc, the reference rectangle
    // reaches to 1, where the circle itself bounds it. The discCorner at 1, 0 touches the circle
    // in one point and must give zeros.
    const std::vector<std::tuple<Kcfg, Edges, Region>> rows{
        {Kcfg::corner, {0, 0.8F, 0, 0.9F}, beyondDisc(0, 0.8, 0, 0.9)},
        {Kcfg::strip, {0.2F, 0.7F, 0, 1.3F}, beyondDisc(0.2, 0.7, 0, 1.3)},
        {Kcfg::strip, {-0.3F, 0.6F, 0, 1.1F}, beyondDisc(-0.3, 0.6, 0, 1.1)},
        {Kcfg::discCorner, {0.3F, 0, 0.5F, 0}, inDisc(0.3, 1, 0.5, 1)},
        {Kcfg::discCorner, {-0.3F, 0, 0.5F, 0}, inDisc(-0.3, 1, 0.5, 1)},
        {Kcfg::discCorner, {1, 0, 0, 0}, {}},
        {Kcfg::segment, {0, 0, 0.6F, 0}, inDisc(-1, 1, 0.6, 1)},
        {Kcfg::ring, {-0.2F, 1.1F, -0.3F, 1.2F}, beyondDisc(-0.2, 1.1, -0.3, 1.2)},
        {Kcfg::halfSegment, {-0.4F, 0, 0, 0}, inDisc(-0.4, 1, 0, 1)}};
    for (const auto& [kcfg, e, expected] : rows) {
        for (const float su : {1.0F, -1.0F}) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(kcfg) << " " << e.unear << " " << su);
            // The two directions always have opposite signs, so a mix-up of u and v shows. For the
            // first row and su = 1 the edges are 0, 0.8, 0, -0.9. The area stays the same, and
            // each moment takes the sign of its direction.
            const Piece piece =
                outpart(kcfg, {su * e.unear, su * e.ufar, -su * e.vnear, -su * e.vfar, su, -su},
                        unitCircle);
            EXPECT_NEAR(piece.parea, expected.area, 2E-5);
            EXPECT_NEAR(piece.pmu, su * expected.xMoment, 2E-5);
            EXPECT_NEAR(piece.pmv, -su * expected.yMoment, 2E-5);
        }
    }
}

// Builds a rectangle, with the squares and the four corner values derived from `y` and
// `halfHeight` so that they agree.
Cmpgeom compartment(float x, float y, float halfWidth, float halfHeight) {
    const float north = y + halfHeight;
    const float south = y - halfHeight;
    return {x, y,     halfWidth, north * north, south * south, {north, north, south, south},
            2, 0.25F, 0.001F};
}

/// The piece that holds the farthest corner. Where the circle bulges through a far edge, the axis
/// parts it from the next corner's piece.
Region farthestPiece(double x1, double x2, double y1, double y2) {
    // The farthest corner is (x2, y2), since the centre has no negative coordinate. If the
    // rectangle spans x = 0 and its top is below 1, the circle passes over the top there and
    // separates the left and right pieces. Moving x1 to 0 keeps the right one. The next line does
    // the same for y.
    if (x1 < 0 && y2 < 1) x1 = 0;
    if (y1 < 0 && x2 < 1) y1 = 0;
    return beyondDisc(x1, x2, y1, y2);
}

/// The corners beyond the circle, the sides of the axes that the near edges lie on, and the shape.
using Figure = std::tuple<int, int, int, Shape>;

/// For a compartment whose centre has no negative coordinate, and its three mirror images.
Figure checkAgainstIntegration(float x, float y, float halfWidth, float halfHeight) {
    const double x1 = x - halfWidth;
    const double x2 = x + halfWidth;
    const double y1 = y - halfHeight;
    const double y2 = y + halfHeight;
    const double area = beyondDisc(x1, x2, y1, y2).area;
    Beyond beyond{};
    for (const auto& [sx, sy] :
         {std::pair{1.0F, 1.0F}, {-1.0F, 1.0F}, {1.0F, -1.0F}, {-1.0F, -1.0F}}) {
        SCOPED_TRACE(testing::Message() << sx * x << " " << sy * y << " " << halfWidth);
        beyond = partBeyond(unitCircle, compartment(sx * x, sy * y, halfWidth, halfHeight));
        // For a whole compartment `tarea` is not looked at. Its full area must then equal the area
        // beyond the circle.
        EXPECT_NEAR(beyond.shape == Shape::whole ? (x2 - x1) * (y2 - y1) : beyond.tarea, area,
                    5E-5);
        const Region piece = farthestPiece(x1, x2, y1, y2);
        // The distance is a moment divided by an area, so in a sliver small errors would grow
        // beyond the tolerance.
        if (beyond.dsqc > 0 && piece.area > 0.005) {
            EXPECT_NEAR(std::sqrt(beyond.dsqc), piece.centroidDistance(), 2E-3);
        }
    }
    // A corner exactly on the circle does not count as beyond it.
    int nout = 0;
    for (const double cx : {x1, x2}) {
        for (const double cy : {y1, y2}) nout += cx * cx + cy * cy > 1 ? 1 : 0;
    }
    const auto side = [](double near) {
        return near == 0 ? 0 : static_cast<int>(std::copysign(1, near));
    };
    // The shape is that of the last mirror image.
    return {nout, side(x1), side(y1), beyond.shape};
}

TEST(Circjoin, AreaAndCentroidAgreeWithIntegrationInEveryCase) {
    std::set<Figure> seen;
    for (const auto& [halfWidth, halfHeight] :
         {std::pair{0.6875F, 0.6875F}, {0.875F, 0.375F}, {0.375F, 0.875F}, {0.25F, 0.3125F}}) {
        // Sizes and positions are multiples of 1/16, which floats hold exactly. Near edges
        // therefore fall exactly on an axis, as for i = 11 with half width 0.6875, and the test
        // for a corner on the circle can use ==.
        for (int i = 0; i <= 30; ++i) {
            for (int j = 0; j <= 30; ++j) {
                const float x = static_cast<float>(i) / 16;
                const float y = static_cast<float>(j) / 16;
                // With the near corner exactly on the circle, a compartment goes whole by rule.
                if (std::hypot(x - halfWidth, y - halfHeight) == 1) continue;
                seen.insert(checkAgainstIntegration(x, y, halfWidth, halfHeight));
            }
        }
    }
    for (const int xSide : {-1, 0, 1}) {
        for (const int ySide : {-1, 0, 1}) {
            const bool around = xSide < 0 && ySide < 0;
            // Checks both ways: with both near edges on the negative side a sloping shape must
            // never turn up, and with neither there a scattered one must not.
            EXPECT_EQ(seen.contains({3, xSide, ySide, Shape::sloping}), !around) << xSide << ySide;
            EXPECT_EQ(seen.contains({3, xSide, ySide, Shape::scattered}), xSide < 0 || ySide < 0)
                << xSide << ySide;
        }
    }
    // These figures only have to occur. A change to the sizes or the step that loses one of them
    // fails here.
    for (const Figure& figure : {Figure{0, 1, 1, Shape::nothing},
                                 {1, 1, 1, Shape::sloping},
                                 {2, 1, 1, Shape::sloping},
                                 {2, -1, 1, Shape::scattered},
                                 {2, 1, -1, Shape::scattered},
                                 {4, -1, 1, Shape::sloping},
                                 {4, 1, -1, Shape::sloping},
                                 {4, 1, 1, Shape::whole}}) {
        EXPECT_TRUE(seen.contains(figure)) << testing::PrintToString(figure);
    }
    // The flags stay set once raised, so one look covers the whole sweep. The reference must not
    // raise them either, and centroidDistance is called just for pieces above 0.005.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO), 0);
}

TEST(Circjoin, OnlyACompactPieceLiesOnTheSlope) {
    const Cmpelev cmpelev{0.7F, 0.2F, 196, false};
    // Starts from a sum of 1 and takes it off again, which also shows that circjoin adds to what
    // it is given.
    const auto added = [&](const Cmpgeom& cmpgeom) {
        const float dsqcen = squaredDistance(cmpgeom.cmpdx, cmpgeom.cmpdy);
        return circjoin({1, 0}, dsqcen, unitCircle, cmpgeom, cmpelev, Seaopt::land).cmptc - 1;
    };
    const auto line = [](float r2, float relief) {
        return linemass(r2, {relief, 0, 196, false}, Seaopt::land).rock;
    };
    // One corner is beyond the circle. The relief of 0.7 - 0.2 = 0.5 holds at the centre, at
    // squared distance 0.61, and grows in proportion to the distance: sqrt(1.1277 / 0.61) = 1.3597
    // at the piece's centroid.
    EXPECT_NEAR(added(compartment(0.5F, 0.6F, 0.3F, 0.3F)),
                line(1.1277F, 0.5F * 1.3597F) * 0.04572 / 2, 1E-6);

    // Spans x from -0.5625 to 0.6875 with its top at 0.9375, so the circle passes over the top and
    // leaves two separate corners. The relief then stays 0.5.
    const Cmpgeom bulged = compartment(0.0625F, 0.625F, 0.625F, 0.3125F);
    const Beyond pieces = partBeyond(unitCircle, bulged);
    ASSERT_EQ(pieces.shape, Shape::scattered);
    EXPECT_NEAR(added(bulged), line(pieces.dsqc, 0.5F) * pieces.tarea / 2, 1E-6);

    // The near corner (1, 0) is exactly on the circle, so the compartment goes whole, with its
    // centre at 1.25² + 0.25² = 1.625.
    EXPECT_NEAR(added(compartment(1.25F, 0.25F, 0.25F, 0.25F)), line(1.625F, 0.5F) * 0.25, 1E-6);
    EXPECT_EQ(added(compartment(0.351F, 0.551F, 0.25F, 0.25F)), 0);  // a corner of 4 square metres
}

}  // namespace
}  // namespace gravred
