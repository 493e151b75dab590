/*
 * Writes a station's line in fixed columns, and reads back only its computed corrections.
 */
#include "gravred/terrain/tcfile.h"

namespace gravred {
namespace {

const recio::Layout tcline{"(A8,1X,4F7.2)"};
// Skips 8 + 1 + 7 = 16 columns: the identifier, the blank and the hand correction.
const recio::Layout computedPart{"(16X,3F7.2)"};

}  // namespace

void writeTcline(recio::TextUnit& file, const Staid& staid, float hand, const Computed& computed) {
    file.write(tcline, staid, hand, computed.near, computed.oc1, computed.oc2);
}

std::optional<Computed> readTcline(recio::TextUnit& file) {
    Computed computed{};
    if (!file.readOrEnd(computedPart, computed.near, computed.oc1, computed.oc2))
        return std::nullopt;
    return computed;
}

}  // namespace gravred
