#include "gravred/terrain/stawin.h"

#include <cmath>

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::truncated;
using arith::Wide;

constexpr std::int32_t mostRows = 5;
constexpr std::int32_t mostColumns = 7;

/// How far a radius reaches from a station.
struct Reach {
    Wide north;    ///< minutes of latitude
    Wide south;    ///< a little more, since minutes grow shorter toward the equator
    float cosine;  ///< of the latitude at which minutes of longitude are measured, north of it
};

Reach reachOf(float radius, float degrees) {
    // One digit shorter than `radiansPerDegree`; changing it would move the edge of some windows.
    const Wide radians = degrees * 0.0174533F;
    const float sine = stored(std::sin(radians));
    const float cosine = stored(std::cos(radians));
    const Wide sin2 = square(sine);

    // In minutes: the mean of the two reaches, and half their difference.
    const Wide mean = stored(radius * (0.542656F - 5.50958E-3F * sin2 + 9.32312E-6F * sin2 * sin2));
    const float skew = stored((1.6026E-6F - 5.38726E-9F * sin2) * radius * cosine * sine * mean);

    // The cosine of the sum of the latitude and a small angle of `p` radians, by series.
    const Wide p = stored(1.45444E-4F * (mean - skew));
    return {mean - skew, mean + skew,
            stored((1 - 0.5F * p * p) * cosine - (1 - 0.166666F * p * p) * p * sine)};
}

}  // namespace

std::optional<Window> stawin(const Statab& statab, const Passgeom& pass) {
    const float degrees = statab.latitude() / 60;
    const Reach reach = reachOf(pass.set.radout, degrees);
    if (reach.cosine <= 0) return std::nullopt;

    // In quadrangles, counted so that the whole part is the row or the column.
    const Wide y = stored(degrees * (60 / Wide{pass.qlatm}) + 1);
    const Wide x = stored(Wide{statab.longitude()} / pass.qlonm + 1);
    const Wide halfBlock = Wide{pass.hblat} / pass.qlatm;
    const float across =
        stored(Wide{pass.set.radout} / pass.qlonm / kmPerMinuteOfLongitude(reach.cosine) -
               Wide{pass.hblon} / pass.qlonm);
    if (across > mostColumns) return std::nullopt;

    const Window window{.wrowmin = truncated(y - reach.south / pass.qlatm + halfBlock),
                        .wrowmax = truncated(y + reach.north / pass.qlatm - halfBlock),
                        .wcolmin = truncated(x - across),
                        .wcolmax = truncated(x + across),
                        .starow = truncated(y),
                        .stacol = truncated(x)};
    const std::int32_t rows = window.wrowmax - window.wrowmin + 1;
    const std::int32_t columns = window.wcolmax - window.wcolmin + 1;
    if (rows < 1 || rows > mostRows || columns < 1 || columns > mostColumns) return std::nullopt;
    return window;
}

}  // namespace gravred
