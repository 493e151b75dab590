// The terrain-correction listing: every line that can stand in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gravred/terrain/tcfile.h"
#include "gravred/terrain/workareas.h"
#include "recio/unit.h"

namespace gravred {

/// What the heading of the stations' lines says.
struct Summary {
    std::optional<std::size_t> stations;  ///< their number, if it is known already
    Ijoin ijoin;
    float radmin;  ///< km; where the corrections start
    float radmax;  ///< km; where they end
    float d2;      ///< the density of OC2
};

/// A station's line. The position comes from `station`.
struct Tcpline {
    const Station& station;
    std::int32_t nf;  ///< maps needed but not found
    float elevation;  ///< feet or metres
    Computed computed;
};

class Listing {
public:
    explicit Listing(recio::TextUnit& file) : file_{file} {}

    // What the passes find. Rows, columns and stations are counted from 0.

    void duplicateMap();
    void tooManyMaps(const Station& station, const Mapgeom& mapgeom);
    void blockWithoutData(const Station& station, std::size_t row, std::size_t column);
    void compartmentWithoutData(const Station& station, std::size_t row, std::size_t column);
    void mapNotFound(const Station& station, std::size_t index, Quadrangle map, const Setparm& set);

    // What the passes cover.

    void coverage(const Setparm& set);
    void radialCoverage(std::span<const Setparm> passes);

    // The results.

    /// Lists the stations for which the sea water makes a difference of `wsum` x `wfac` mGal.
    void waterList(const Batch& batch, float wfac, float d2);
    void summary(const Summary& summary);
    void tcpline(const Tcpline& line);

private:
    recio::TextUnit& file_;
    std::int32_t lstline_ = 0;  ///< lines on the page, of headings and stations only
};

}  // namespace gravred
