// The comparison of the stations with the terrain.
#pragma once

#include <cstdint>

#include "demcheck/areagrid.h"
#include "demcheck/dialogue.h"
#include "demcheck/journal.h"

namespace demcheck {

/// A station, as far as DEMCHECK2 reads it.
struct Station {
    recio::Chars<8> staid;
    std::int32_t slatd = 0;  ///< latitude, degrees
    std::int32_t slatm = 0;  ///< and hundredths of a minute
    std::int32_t slond = 0;  ///< longitude, degrees west
    std::int32_t slonm = 0;  ///< and hundredths of a minute
    std::int32_t selev = 0;  ///< elevation: tenths of a foot, or whole metres
};

/// DEMCHECK.BIG: the stations whose difference reaches a limit.
class BigList {
public:
    /// Writes the heading. Only the magnitude of `limit`, in feet, counts.
    BigList(recio::TextUnit& file, const FileName& gname, std::int32_t limit);

    /// `kdif` is the station's elevation less the terrain's, in tenths of a foot.
    void consider(const Station& station, std::int64_t kdif);

    void tellCount(const Journal& journal) const;

private:
    recio::TextUnit& file_;
    std::int64_t limit_;     ///< feet
    std::int32_t nbig_ = 0;  ///< stations listed
};

/// Writes the difference of every station inside the area to `differences`, offers it to `list` if
/// there is one, and sums up.
void chkstat(recio::TextUnit& stations, const Area& area, const AreaGrid& grid,
             recio::TextUnit& differences, std::optional<BigList>& list, const Journal& journal);

}  // namespace demcheck
