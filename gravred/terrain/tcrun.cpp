/*
 * Carries the station file through the terrain corrections in batches of fixed size. `tcrun` opens
 * the text files, has the terrain extracted if an area is given, and leaves the rest to `Run`. For
 * each batch `Run` reads stations, lets `Mapsets` add up their corrections in place, and writes
 * the listing and the correction file from those sums. The header is read on construction, which
 * leaves the station file at its first station.
 */
#include "gravred/terrain/tcrun.h"

#include <cmath>
#include <cstdlib>

#include "arith/units.h"
#include "gravred/constants.h"
#include "gravred/terrain/mapsets.h"
#include "gravred/terrain/tcfile.h"
#include "recio/program.h"

namespace gravred {
namespace {

using arith::stored;
using arith::truncated;
using arith::wide;
using arith::Wide;

constexpr float defaultDensity = 2.5F;

/// Columns of `Starec`. Here the degrees are whole numbers, and the resolution of gravity is no
/// matter.
const recio::Layout stationLine{"(A8,13X,I3,F4.2,I4,F4.2,I6,9X,F6.2)"};

/// A latitude or a longitude of the station file.
struct Coordinate {
    std::int32_t degrees = 0;
    float minutes = 0;

    // With `fraction` this splits the angle without loss: 118 degrees 30.25 minutes gives 7110
    // whole minutes and 0.25.
    [[nodiscard]] std::int32_t wholeMinutes() const {
        return truncated(wide(std::abs(degrees)) * 60 + std::trunc(minutes));
    }
    [[nodiscard]] float fraction() const { return minutes - std::trunc(minutes); }
};

/// None at the end of the file.
std::optional<Station> readStation(recio::TextUnit& file, Elunit elunit, Seaopt seaopt) {
    Staid staid;
    Coordinate lat;
    Coordinate lon;
    std::int32_t selev = 0;
    float shand = 0;
    if (!file.readOrEnd(stationLine, staid, lat.degrees, lat.minutes, lon.degrees, lon.minutes,
                        selev, shand)) {
        return std::nullopt;
    }
    const float radians = stored((wide(lat.degrees) + Wide{lat.minutes} / 60) * radiansPerDegree);
    const KmPerMinute scale = kmPerMinute(radians);
    const float elkm =
        stored(wide(selev) *
               (elunit == Elunit::tenthsOfFoot ? arith::kmPerTenthOfFoot : arith::kmPerCentimetre));
    // For a station on the surface the elevation is that of the bottom, so it is made negative
    // whichever sign the file has.
    return Station{.statab = {.latmin = lat.wholeMinutes(),
                              .lonmin = lon.wholeMinutes(),
                              .latfrac = lat.fraction(),
                              .lonfrac = lon.fraction(),
                              .kmlat = scale.lat,
                              .kmlon = scale.lon,
                              .elkm = seaopt == Seaopt::surface ? -std::abs(elkm) : elkm},
                   .staids = {staid},
                   .handtc = {shand}};
}

// At a `d2` equal to the standard density the factors are 1 and 0, and OC2 equals OC1.
Stawork staworkOf(float d2) {
    return {d2 / rockDensity, stored((Wide{rockDensity} - d2) * gravitation / rockDensity)};
}

struct Textfiles {
    recio::TextUnit& listing;
    recio::TextUnit& stations;
    recio::TextUnit& tcfile;
};

Textfiles openTextfiles(recio::Session& session, const FileName& name) {
    using recio::Presence;
    const Tcnames names = tcnames(name);
    // The braces fix the order of opening: listing, station file, correction file. Only the
    // station file must exist already.
    return {session.openText(tcunit.unitlst, names.tcpname.view(), Presence::unknown),
            session.openText(tcunit.unitsta, name.view(), Presence::old, recio::Blanks::zeros),
            session.openText(tcfileUnit, names.tcname.view(), Presence::unknown)};
}

class Run {
public:
    Run(recio::Session& session, const Textfiles& files, const Tcoptions& options, float d2)
        : options_{options},
          d2_{d2},
          stations_{files.stations},
          tcfile_{files.tcfile},
          listing_{files.listing},
          tmpfiles_{session},
          mapsets_{options, tmpfiles_, listing_, session.console()},
          header_{readHeader(stations_)} {
        zonenote(header_.hdr3, options.tcdist);
    }

    /// False after a fatal condition. The batches that follow one are still passed over the maps,
    /// but no more results are written.
    bool computeAll() {
        bool sound = true;
        // A full batch may have more stations after it. With exactly 1000 stations, two batches
        // are full and the third is empty, which ends the loop.
        do {
            readBatch();
            if (batch_.stations.empty()) break;
            // `mapsets` stands to the left of `&&` so that it still runs when an earlier batch has
            // failed. `sound` never becomes true again.
            sound = mapsets_.mapsets(batch_, !headingsWritten_) && sound;
            if (sound) writeBatch();
        } while (batch_.stations.full());
        // A station file without stations still gets its header lines.
        if (sound && !headingsWritten_) writeHeader(tcfile_, header_);
        tmpfiles_.close();
        return sound;
    }

private:
    void readBatch() {
        batch_.stations.clear();
        batch_.kmmax.lon = 0;
        while (!batch_.stations.full()) {
            const std::optional<Station> next =
                readStation(stations_, header_.elunit(), options_.seaopt);
            if (!next) return;
            const Statab& statab = batch_.stations.add(*next).statab;
            // Starting from 0 with `>=`, the first station sets the scale. Both values are taken
            // from one station, since they belong to the same latitude.
            if (statab.kmlon >= batch_.kmmax.lon) batch_.kmmax = {statab.kmlat, statab.kmlon};
        }
    }

    void writeBatch() {
        const Stawork stawork = staworkOf(d2_);
        // The first batch's water list goes out ahead of the summary.
        listing_.waterList(batch_, stawork.wfac, d2_);
        if (!headingsWritten_) writeHeadings();
        for (const Station& station : batch_.stations) {
            const Computed computed = resultOf(station, stawork);
            listing_.tcpline({station, listedNf(station), listedElevation(station), computed});
            writeTcline(tcfile_, station.staids.staid, station.handtc.hand, computed);
        }
    }

    void writeHeadings() {
        std::optional<std::size_t> count;
        // Only a first batch that is not full is known to hold all the stations, so otherwise the
        // summary gets no count.
        if (!batch_.stations.full()) count = batch_.stations.size();
        listing_.summary({count, options_.ijoin, mapsets_.radmin(), mapsets_.radmax(), d2_});
        writeHeader(tcfile_, header_);
        headingsWritten_ = true;
    }

    static Computed resultOf(const Station& station, const Stawork& stawork) {
        // Without an inner zone `inner` stays 0, and OC1 is the whole total. With one, OC1 starts
        // where NEAR ends.
        const float oc1 = station.tcsums.total - station.tcsums.inner;
        const float water = station.staids.wsum * stawork.wfac;
        return {station.tcsums.inner, oc1, stored(Wide{stawork.d2fac} * oc1 - water)};
    }

    /// With an inner zone, the finest grid's maps have been counted in two passes.
    [[nodiscard]] std::int32_t listedNf(const Station& station) const {
        const std::int32_t nf = station.nfcount.nf;
        // A count of 6 is listed as 3. A count of 1 is kept, as halving would turn it into 0 and
        // hide the map.
        return options_.inzone && nf > 1 ? nf / 2 : nf;
    }

    [[nodiscard]] float listedElevation(const Station& station) const {
        // `elkm` describes the bottom here, while the station itself is at sea level.
        if (options_.seaopt == Seaopt::surface) return 0;
        const bool feet = header_.elunit() == Elunit::tenthsOfFoot;
        return station.statab.elkm * (feet ? arith::feetPerKm : arith::metresPerKm);
    }

    Tcoptions options_;
    float d2_;
    recio::TextUnit& stations_;
    recio::TextUnit& tcfile_;
    // Members are initialized in the order of these declarations. `mapsets_` is given references
    // to `listing_` and `tmpfiles_`, and `header_` is read through `stations_`, so each must stay
    // below what it uses.
    Listing listing_;
    terraindb::Tmpfiles tmpfiles_;
    Mapsets mapsets_;
    Header header_;
    Batch batch_;
    // Also marks the first batch, the one whose coverage is listed. It stays false if that batch
    // fails.
    bool headingsWritten_ = false;
};

}  // namespace

void tcrun(recio::Session& session, const FileName& name, const std::optional<Area>& area,
           const Tcoptions& options, float d2) {
    const Textfiles files = openTextfiles(session, name);
    // Extraction comes before the run, whose passes read the files it writes.
    if (area) terrext(session, *area, options.ispac);
    Run run{session, files, options, d2 == 0 ? defaultDensity : d2};
    // The stop comes only after all batches have been through the maps, and it skips the closing
    // calls below.
    if (!run.computeAll()) throw recio::FatalStop{};
    session.closeOutput(tcunit.unitlst);
    session.close(tcunit.unitsta);
    session.closeOutput(tcfileUnit);
}

}  // namespace gravred
