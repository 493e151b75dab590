#include "gravred/effect/circjoin.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gravred/effect/linemass.h"

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::Wide;
using Shape = Beyond::Shape;

/// km²; a lone corner smaller than this is dropped.
constexpr float smallestCorner = 1.0E-5F;

struct Point {
    float x;
    float y;
    float dsq;  ///< km²; squared distance from the station
};

/// Where a compartment's near edge lies, as seen along one axis from its far edge.
enum class Side { same, onAxis, across };

/// A compartment along one axis of the map.
struct Extent {
    float far;     ///< coordinate of the corner farthest from the station
    float near;    ///< coordinate of the corner opposite to that
    float centre;  ///< coordinate of the centre

    [[nodiscard]] float sign() const { return far < 0 ? -1.0F : 1.0F; }

    [[nodiscard]] Side side() const {
        if (near == 0) return Side::onAxis;
        return (near < 0) == (far < 0) ? Side::same : Side::across;
    }
};

/// A part that weighs `tarea`, at the centroid of an `area` with the two first moments given.
Beyond atCentroid(Shape shape, float tarea, float area, float moment1, float moment2) {
    if (area == 0) return {Shape::nothing};  // a sliver lost in the rounding
    const float dsqc = stored((square(moment1) + square(moment2)) / square(area));
    if (dsqc == 0) return {Shape::nothing};
    return {shape, std::abs(tarea), dsqc};
}

/// A compartment and the circle, with one of the map's axes as u and the other as v. The geometry
/// is the same either way round, so each figure is written once and turned to where it is needed.
class Cut {
public:
    Cut(const Circle& circle, Extent u, Extent v) : circle_{circle}, u_{u}, v_{v} {}

    [[nodiscard]] Cut turned() const { return {circle_, v_, u_}; }

    [[nodiscard]] Side uSide() const { return u_.side(); }
    [[nodiscard]] Side vSide() const { return v_.side(); }

    /// The far edge that runs along u passes the station on both sides, and the circle bulges
    /// through it.
    [[nodiscard]] bool bulges() const {
        return uSide() == Side::across && std::abs(v_.far) < circle_.radin;
    }

    /// The same for the near edge that runs along u.
    [[nodiscard]] bool pokesIn() const {
        return uSide() == Side::across && vSide() == Side::same &&
               std::abs(v_.near) < circle_.radin;
    }

    // The pieces beyond the circle.

    [[nodiscard]] Piece farCorner() const { return piece(Kcfg::corner); }
    [[nodiscard]] Piece strip() const { return piece(Kcfg::strip); }
    [[nodiscard]] Piece ring() const { return piece(Kcfg::ring); }

    /// The area of the corner at the other end of the far edge that runs along u.
    [[nodiscard]] float areaAlongU() const { return cornerArea(u_.near, v_.far); }
    [[nodiscard]] float areaAlongV() const { return cornerArea(u_.far, v_.near); }

    // What is left when the circle takes one bite.

    [[nodiscard]] Beyond lessDiscCorner() const { return less(piece(Kcfg::discCorner)); }
    [[nodiscard]] Beyond lessHalfSegment() const { return less(piece(Kcfg::halfSegment)); }
    [[nodiscard]] Beyond lessSegment() const { return less(piece(Kcfg::segment)); }

    [[nodiscard]] Beyond lessQuarterDisc() const {
        const float moment = stored(Wide{circle_.radin} * circle_.radin2 / 3);
        return less({0.7853982F * circle_.radin2, u_.sign() * moment, v_.sign() * moment});
    }

private:
    [[nodiscard]] Piece piece(Kcfg kcfg) const {
        return outpart(kcfg, {u_.near, u_.far, v_.near, v_.far, u_.sign(), v_.sign()}, circle_);
    }

    [[nodiscard]] float cornerArea(float u, float v) const {
        return outpart(Kcfg::corner, {.ufar = u, .vfar = v}, circle_).parea;
    }

    [[nodiscard]] Beyond less(const Piece& bite) const {
        const float full = stored(std::abs((Wide{u_.far} - u_.near) * (Wide{v_.far} - v_.near)));
        const float area = full - bite.parea;
        return atCentroid(Shape::sloping, area, area, stored(Wide{u_.centre} * full - bite.pmu),
                          stored(Wide{v_.centre} * full - bite.pmv));
    }

    Circle circle_;
    Extent u_;
    Extent v_;
};

Beyond sloping(const Piece& piece) {
    return atCentroid(Shape::sloping, piece.parea, piece.parea, piece.pmu, piece.pmv);
}

/// `main` holds the farthest corner and places the line mass; the other pieces only add weight.
Beyond scattered(const Piece& main, Wide otherAreas) {
    return atCentroid(Shape::scattered, stored(otherAreas + main.parea), main.parea, main.pmu,
                      main.pmv);
}

// In the following, u is x unless a cut has been turned.

Beyond oneCornerOut(const Cut& cut, float farthest) {
    const Piece corner = cut.farCorner();
    if (std::abs(corner.parea) < smallestCorner) return {Shape::nothing};
    Beyond beyond = sloping(corner);
    beyond.dsqc = std::min(beyond.dsqc, farthest);
    return beyond;
}

/// The two corners are the ends of an edge along x, or else of one along y.
Beyond twoCornersOut(const Cut& cut, bool alongX) {
    const Cut edgeAlongU = alongX ? cut : cut.turned();
    if (!edgeAlongU.bulges()) return sloping(edgeAlongU.strip());
    return scattered(cut.farCorner(), alongX ? cut.areaAlongU() : cut.areaAlongV());
}

/// Only the corner nearest the station is inside the circle.
Beyond threeCornersOut(const Cut& cut) {
    const Cut turned = cut.turned();
    if (cut.bulges() && turned.bulges()) {
        return scattered(cut.farCorner(), Wide{cut.areaAlongU()} + cut.areaAlongV());
    }
    // A bulge cuts one corner off; the other two are joined by a strip.
    if (cut.bulges()) return scattered(turned.strip(), cut.areaAlongU());
    if (turned.bulges()) return scattered(cut.strip(), cut.areaAlongV());

    const Side x = cut.uSide();
    const Side y = cut.vSide();
    if (x == Side::across && y == Side::across) return scattered(cut.ring(), 0);
    if (x == Side::onAxis && y == Side::onAxis) return cut.lessQuarterDisc();
    if (y == Side::onAxis) return cut.lessHalfSegment();
    if (x == Side::onAxis) return turned.lessHalfSegment();
    return y == Side::across ? turned.lessDiscCorner() : cut.lessDiscCorner();
}

Beyond fourCornersOut(const Cut& cut) {
    if (cut.uSide() == Side::across && cut.vSide() == Side::across) return {Shape::nothing};
    if (cut.pokesIn()) return cut.lessSegment();
    if (cut.turned().pokesIn()) return cut.turned().lessSegment();
    return {Shape::whole};
}

/// In order around the compartment, from the north-west.
std::array<Point, 4> cornersOf(const Cmpgeom& cmpgeom) {
    const float west = snapped(cmpgeom.cmpdx + cmpgeom.cmphw, cmpgeom.lontol);
    const float east = snapped(cmpgeom.cmpdx - cmpgeom.cmphw, cmpgeom.lontol);
    const auto corner = [](float x, float y, float y2) {
        return Point{x, y, stored(y2 + square(x))};
    };
    return {corner(west, cmpgeom.ycorn[0], cmpgeom.ynor2),
            corner(east, cmpgeom.ycorn[1], cmpgeom.ynor2),
            corner(east, cmpgeom.ycorn[2], cmpgeom.ysou2),
            corner(west, cmpgeom.ycorn[3], cmpgeom.ysou2)};
}

}  // namespace

Beyond partBeyond(const Circle& circle, const Cmpgeom& cmpgeom) {
    std::array<Point, 4> corners = cornersOf(cmpgeom);
    const auto isOut = [&](const Point& corner) { return corner.dsq > circle.radin2; };
    const auto nout = std::ranges::count_if(corners, isOut);
    if (nout == 0) return {Shape::nothing};

    std::rotate(corners.begin(), std::ranges::max_element(corners, {}, &Point::dsq), corners.end());
    const auto& [far, next, opposite, previous] = corners;
    const Cut cut{circle, {far.x, opposite.x, cmpgeom.cmpdx}, {far.y, opposite.y, cmpgeom.cmpdy}};
    switch (nout) {
        case 1: return oneCornerOut(cut, far.dsq);
        case 2: return twoCornersOut(cut, (isOut(next) ? next : previous).y == far.y);
        case 3: return opposite.dsq == circle.radin2 ? Beyond{Shape::whole} : threeCornersOut(cut);
        default: return fourCornersOut(cut);
    }
}

Blocksum circjoin(Blocksum sum, float dsqcen, const Circle& circle, const Cmpgeom& cmpgeom,
                  const Cmpelev& cmpelev, Seaopt seaopt) {
    const auto [shape, tarea, dsqc] = partBeyond(circle, cmpgeom);
    if (shape == Shape::nothing) return sum;
    if (shape == Shape::whole) return sum.plus(linemass(dsqcen, cmpelev, seaopt), cmpgeom.cfrac);
    const Cmpelev elevations =
        shape == Shape::sloping ? alongSlope(cmpelev, dsqc, dsqcen) : cmpelev;
    return sum.plus(linemass(dsqc, elevations, seaopt), tarea / cmpgeom.blkkm2);
}

}  // namespace gravred
