#include "gravred/effect/outpart.h"

#include <algorithm>

namespace gravred {
namespace {

using arith::stored;
using arith::Wide;

constexpr float quarterTurn = 1.570796F;

/// A line parallel to an axis, and the chord that the circle cuts from it. The values have been
/// rounded for storage, and are held wide for the formulas that follow.
struct Chord {
    Wide t;   ///< the line's distance from the station
    Wide t2;  ///< t²
    Wide q;   ///< |R² - t²|
    Wide s;   ///< the root of that: half the length of the chord
};

Chord chordAt(float t, const Circle& circle) {
    const float t2 = t * t;
    const float q = std::abs(circle.radin2 - t2);
    return {t, t2, q, std::sqrt(q)};
}

/// The angle at the station between an axis and the point of the circle `offset` km from it.
Wide angle(Wide offset, const Circle& circle) {
    // Rounding can leave a line that touches the circle a hair outside it.
    return arcsin(std::clamp(stored(offset / circle.radin), -1.0F, 1.0F));
}

/// The first moment of the corner between the lines `own` and `other`, along the axis that `own`
/// crosses. The corner of the disc and the corner beyond it obey the same formula.
Wide cornerMoment(const Chord& own, const Chord& other) {
    return (other.t2 / 3 - own.q) * other.t / 2 + own.q * own.s / 3;
}

Piece corner(const Edges& edges, const Circle& circle) {
    const Chord u = chordAt(std::abs(edges.ufar), circle);
    const Chord v = chordAt(std::abs(edges.vfar), circle);
    const Wide sector = (angle(u.t, circle) - angle(v.s, circle)) * circle.radin2;
    return {stored((v.t - u.s / 2) * u.t - (sector + v.t * v.s) / 2),
            stored(edges.su * cornerMoment(u, v)), stored(edges.sv * cornerMoment(v, u))};
}

Piece strip(const Edges& edges, const Circle& circle) {
    const Chord near = chordAt(edges.su * edges.unear, circle);
    const Chord far = chordAt(std::abs(edges.ufar), circle);
    const Chord v = chordAt(std::abs(edges.vfar), circle);
    const Wide sector = (angle(far.t, circle) - angle(near.t, circle)) * circle.radin2;
    const Wide inside = circle.radin2 - v.t2;
    return {
        stored((far.t - near.t) * v.t - (sector + far.t * far.s - near.t * near.s) / 2),
        stored(edges.su * ((far.q * far.s - near.q * near.s) / 3 + (far.t2 - near.t2) * v.t / 2)),
        stored(edges.sv * ((far.t2 / 3 - inside) * far.t - (near.t2 / 3 - inside) * near.t) / 2),
    };
}

Piece discCorner(const Edges& edges, const Circle& circle) {
    const Chord u = chordAt(edges.su * edges.unear, circle);
    const Chord v = chordAt(std::abs(edges.vnear), circle);
    if (v.s == u.t) return {0, 0, 0};
    const Wide sector = (angle(v.s, circle) - angle(u.t, circle)) * circle.radin2;
    return {stored((v.t - u.s / 2) * u.t - (v.t * v.s - sector) / 2),
            stored(edges.su * cornerMoment(u, v)), stored(edges.sv * cornerMoment(v, u))};
}

Piece segment(const Edges& edges, const Circle& circle) {
    const Chord v = chordAt(std::abs(edges.vnear), circle);
    return {stored(angle(v.s, circle) * circle.radin2 - v.t * v.s), 0,
            stored(edges.sv * v.q * v.s * 0.6666667F)};
}

/// One axis of the ring: the near edge behind the station and the far edge before it.
struct Span {
    Chord near;
    Chord far;
};

Wide ringMoment(const Span& own, const Span& other, const Circle& circle) {
    return ((other.near.t2 / 3 - circle.radin2 + own.far.t2) * other.near.t +
            (own.far.t2 - own.near.t2) * other.far.t) /
               2 -
           own.near.q * own.near.s / 3;
}

Piece ring(const Edges& edges, const Circle& circle) {
    const Span u{chordAt(std::abs(edges.unear), circle), chordAt(std::abs(edges.ufar), circle)};
    const Span v{chordAt(std::abs(edges.vnear), circle), chordAt(std::abs(edges.vfar), circle)};
    const Wide sector =
        (angle(u.near.t, circle) + angle(v.near.t, circle) + quarterTurn) * circle.radin2;
    const Wide disc = (sector + u.near.t * u.near.s + v.near.t * v.near.s) / 2;
    return {stored((v.near.t + v.far.t) * u.far.t - disc + u.near.t * v.far.t),
            stored(edges.su * ringMoment(u, v, circle)),
            stored(edges.sv * ringMoment(v, u, circle))};
}

Piece halfSegment(const Edges& edges, const Circle& circle) {
    const Chord u = chordAt(edges.su * edges.unear, circle);
    const Wide r2 = circle.radin2;
    return {stored(((quarterTurn - angle(u.t, circle)) * r2 - u.t * u.s) / 2),
            stored(edges.su * u.q * u.s / 3),
            stored(edges.sv * ((u.t2 / 3 - r2) * u.t / 2 + r2 * circle.radin / 3))};
}

}  // namespace

Piece outpart(Kcfg kcfg, const Edges& edges, const Circle& circle) {
    switch (kcfg) {
        case Kcfg::strip: return strip(edges, circle);
        case Kcfg::discCorner: return discCorner(edges, circle);
        case Kcfg::segment: return segment(edges, circle);
        case Kcfg::ring: return ring(edges, circle);
        case Kcfg::halfSegment: return halfSegment(edges, circle);
        case Kcfg::corner: break;
    }
    return corner(edges, circle);
}

}  // namespace gravred
