// The passes of a batch of stations over the three map sets.
#pragma once

#include <optional>
#include <span>

#include "gravred/terrain/listing.h"
#include "gravred/terrain/passgeom.h"
#include "gravred/terrain/workareas.h"
#include "recio/unit.h"
#include "terraindb/tmpfile.h"

namespace gravred {

/// The elevations of `block` in km, and their averages over the composite blocks.
void fillMapgrid(Mapgrid& mapgrid, const terraindb::Mapblk& block, const Passgeom& pass);

/// Every pass reads its file once, and hands each map to all stations of the batch.
///
/// A run with an inner zone passes over the finest grid twice: from the end of the zone outward,
/// then from the station. The difference is the correction for the zone.
class Mapsets {
public:
    Mapsets(const Tcoptions& options, const terraindb::Tmpfiles& tmpfiles, Listing& listing,
            recio::TextUnit& screen);

    /// Sums the corrections of the batch; with `listCoverage`, lists what the passes cover as well.
    /// False after a fatal condition, whose message has been shown.
    [[nodiscard]] bool mapsets(Batch& batch, bool listCoverage);

    /// Where the corrections start and end, km.
    [[nodiscard]] float radmin() const;
    [[nodiscard]] float radmax() const;

private:
    /// What a pass is for.
    enum class Purpose {
        carry,        ///< its sums go into the total
        beyondZone,   ///< the finest grid beyond the inner zone; its sums are set aside
        throughZone,  ///< the same with the zone: into the total, and the excess is NEAR
    };

    [[nodiscard]] Purpose purposeOf(std::size_t ipass) const;
    [[nodiscard]] bool makePass(const Setparm& set, Purpose purpose, Batch& batch,
                                bool listCoverage);
    [[nodiscard]] bool openWindows(const Passgeom& pass, Batch& batch);
    [[nodiscard]] bool readMaps(const Passgeom& pass, Purpose purpose, Batch& batch);
    void closePass(const Passgeom& pass, Purpose purpose, Batch& batch);
    void show(Misfit misfit, const Setparm& set);

    Tcoptions options_;
    const terraindb::Tmpfiles& tmpfiles_;
    Listing& listing_;
    recio::TextUnit& screen_;
    FixedList<Setparm, 4> passes_;
    Mapdir mapdir_;
    terraindb::Mapblk mapbuf_;  ///< the map read last
    Mapgrid mapgrid_{};
};

}  // namespace gravred
