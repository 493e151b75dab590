#include "gravred/terrain/mapneed.h"

#include <algorithm>

namespace gravred {
namespace {

using arith::square;
using arith::stored;
using arith::wide;
using arith::Wide;

/// Whether a quadrangle of the station's window is needed. One in its own row or column always is;
/// any other if the centre of its nearest block is within the outer radius.
bool isNeeded(Quadrangle quadrangle, const Station& station, const Passgeom& pass) {
    const auto [row, column] = quadrangle;
    const Window& window = station.window;
    if (row == window.starow || column == window.stacol) return true;

    // The centre of that block, in minutes from the quadrangle's north-west corner.
    const Wide down = row > window.starow ? pass.qblat : pass.hblat;
    const Wide across = column > window.stacol ? pass.qblon : pass.hblon;
    const Statab& statab = station.statab;
    const float dy = stored(wide(row) * pass.qlatm - (statab.latitude() + down));
    const float dx = stored(wide(column) * pass.qlonm - (statab.longitude() + across));
    const float kmlon2 = statab.kmlon * statab.kmlon;
    const float kmlat2 = statab.kmlat * statab.kmlat;
    return stored(square(dx) * kmlon2 + square(dy) * kmlat2) <= pass.radout2;
}

/// A map that was read but got no slot is not missing: it was out of reach, or has been reported.
bool isMissing(Quadrangle quadrangle, const Station& station, const Passgeom& pass,
               const Mapdir& mapdir) {
    const auto& slots = station.tcsums.slots;
    return std::ranges::find(slots, quadrangle, &Slot::slotmap) == slots.end() &&
           isNeeded(quadrangle, station, pass) &&
           std::ranges::find(mapdir, quadrangle) == mapdir.end();
}

}  // namespace

float mapneed(Station& station, std::size_t index, const Passgeom& pass, const Mapdir& mapdir,
              Listing& listing) {
    const Window& window = station.window;
    for (std::int32_t row = window.wrowmax; row >= window.wrowmin; --row) {
        for (std::int32_t column = window.wcolmax; column >= window.wcolmin; --column) {
            if (!isMissing({row, column}, station, pass, mapdir)) continue;
            listing.mapNotFound(station, index, {row, column}, pass.set);
            ++station.nfcount.nf;
        }
    }
    float sum = 0;
    for (const Slot& slot : station.tcsums.slots) sum += slot.tcsum;
    return sum;
}

}  // namespace gravred
