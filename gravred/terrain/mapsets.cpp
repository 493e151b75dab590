/*
 * Takes a batch of stations through passes over the stored maps, from the finest grid to the
 * coarsest, and gathers the corrections in each station's `tcsums`. The constructor fixes the
 * passes and `mapsets` runs them in that order. Within a pass, each map is read into `mapbuf_`,
 * turned into `mapgrid_` and handed to `mapcontr`, while `mapdir_` remembers which maps were read.
 * The first failure is shown on the screen and ends the batch with false, its sums unfinished.
 */
#include "gravred/terrain/mapsets.h"

#include <algorithm>
#include <utility>

#include "arith/units.h"
#include "gravred/terrain/mapcontr.h"
#include "gravred/terrain/mapneed.h"
#include "gravred/terrain/stawin.h"

namespace gravred {
namespace {

/// km; stands for an average of exactly 0, which would mean no data.
constexpr float allButZero = 1.0E-4F;

const recio::Layout notMultiplesLines{
    "(1X,2I3,3X,2I4,3X,2I4,4X,2I3,I5,I3,/,4X,'STOP. ABOVE LISTED COMPARTMENT, BLOCK, MAP SIZES',"
    "' OR NORTHWEST CORNER OF MAP DO NOT PROGRESS BY INTEGER MULTIPLICATION.')"};
const recio::Layout radiusTooSmallLine{
    "(' PROGRAM NOT WRITTEN TO INCLUDE CASE WHERE HALF OF COMPARTMENT DIAGONAL-LENGTH IS ',"
    "'GREATER THAN INNER RADIUS ',F6.2)"};
const recio::Layout noRoomLine{"(' SELECTED RADII',2F8.2,' DO NOT LEAVE ROOM FOR BLOCKS')"};
const recio::Layout noWindowLine{
    "(' STATION ',A8,' IS TOO NEAR A POLE. ITS MAPS DO NOT FIT A WINDOW OF 5 BY 7')"};
const recio::Layout tooManyMapsLine{"('0 TOTAL MAPS EXCEEDED.  MAP ',A12,' IS NUMBER',I4)"};

/// The mean of those compartments of a block that have data.
float blockAverage(const Mapgrid& mapgrid, const Passgeom& pass, std::size_t row,
                   std::size_t column) {
    float sum = 0;
    float count = 0;
    for (std::size_t p = 0; p < pass.ncblat; ++p) {
        // `cmpkm` runs row by row across the whole map, so the rows of a block lie `ncqlon` apart.
        // With blocks of 2 by 2 and 10 compartments to a map row, block row 1, column 3 starts at
        // 26 and continues at 36.
        const std::size_t first = (row * pass.ncblat + p) * pass.ncqlon + column * pass.ncblon;
        for (const float elevation : std::span{mapgrid.cmpkm}.subspan(first, pass.ncblon)) {
            sum += elevation;
            // An elevation of 0 means no data and must not dilute the mean: 0.2, 0.4, 0 and 0
            // average 0.3, not 0.15.
            if (elevation != 0) ++count;
        }
    }
    if (count == 0) return 0;
    // Heights above and below zero can cancel, as -0.1 and 0.1 do, although the block has data.
    return sum != 0 ? sum / count : allButZero;
}

/// None for a map whose corner is not that of a quadrangle.
std::optional<Mapgeom> mapgeomOf(const terraindb::Maphdr& maphdr, const Setparm& set) {
    const std::int64_t north = maphdr.north().inMinutes();
    const std::int64_t west = maphdr.west().inMinutes();
    // This makes the divisions below exact, for negative corners too. A corner at 2475 minutes is
    // row 165 of 15-minute maps but fits no 30-minute one.
    if (north % set.qlat != 0 || west % set.qlon != 0) return std::nullopt;
    if (!std::in_range<std::int32_t>(north) || !std::in_range<std::int32_t>(west))
        return std::nullopt;
    const auto maplatm = static_cast<std::int32_t>(north);
    const auto maplonm = static_cast<std::int32_t>(west);
    return Mapgeom{maphdr.maplabel,
                   {maplatm / set.qlat, maplonm / set.qlon},
                   maplatm,
                   maplonm,
                   maphdr.isDry()};
}

}  // namespace

void fillMapgrid(Mapgrid& mapgrid, const terraindb::Mapblk& block, const Passgeom& pass) {
    std::ranges::transform(
        elevationsOf(block, pass.set.itype), mapgrid.cmpkm.begin(),
        [](std::int32_t metres) { return arith::stored(arith::wide(metres) * arith::kmPerMetre); });
    // The averages are made from `cmpkm`, so it has to be filled before this loop.
    for (std::size_t row = 0; row < pass.nbqlat; ++row) {
        for (std::size_t column = 0; column < pass.nbqlon; ++column) {
            mapgrid.blkavg[row * pass.nbqlon + column] = blockAverage(mapgrid, pass, row, column);
        }
    }
}

Mapsets::Mapsets(const Tcoptions& options, const terraindb::Tmpfiles& tmpfiles, Listing& listing,
                 recio::TextUnit& screen)
    : options_{options}, tmpfiles_{tmpfiles}, listing_{listing}, screen_{screen} {
    const auto [finest, middle, coarsest] = gridsOfRun(options.ispac);
    // Has to be added first: `purposeOf` goes by position, and with `inzone` it takes pass 0 as
    // the one that starts at `tcdist`.
    if (options.ijoin == Ijoin::circular || options.inzone) {
        Setparm& fromCircle = passes_.add(setparm(finest));
        fromCircle.radin = options.tcdist;
        fromCircle.ijoin = Ijoin::circular;
    }
    if (options.ijoin == Ijoin::fromStation) passes_.add(setparm(finest));
    passes_.add(setparm(middle));
    passes_.add(setparm(coarsest));
}

bool Mapsets::mapsets(Batch& batch, bool listCoverage) {
    std::size_t ipass = 0;
    for (const Setparm& set : passes_) {
        if (!makePass(set, purposeOf(ipass++), batch, listCoverage)) return false;
    }
    if (listCoverage) listing_.radialCoverage(passes_);
    return true;
}

// The middle and coarsest passes are always there, so neither this nor `radmax` searches an empty
// range, which would be undefined.
float Mapsets::radmin() const {
    return std::ranges::min(passes_, {}, &Setparm::radin).radin;
}

float Mapsets::radmax() const {
    return std::ranges::max(passes_, {}, &Setparm::radout).radout;
}

Mapsets::Purpose Mapsets::purposeOf(std::size_t ipass) const {
    if (!options_.inzone || ipass > 1) return Purpose::carry;
    return ipass == 0 ? Purpose::beyondZone : Purpose::throughZone;
}

bool Mapsets::makePass(const Setparm& set, Purpose purpose, Batch& batch, bool listCoverage) {
    const std::variant<Passgeom, Misfit> geometry = passgeom(set, batch.kmmax);
    if (const Misfit* const misfit = std::get_if<Misfit>(&geometry)) {
        show(*misfit, set);
        return false;
    }
    const auto& pass = std::get<Passgeom>(geometry);
    // The order is binding: `mapcontr` needs the windows and emptied slots, and `closePass` can
    // tell which maps are missing only after all have been read.
    if (!openWindows(pass, batch) || !readMaps(pass, purpose, batch)) return false;
    if (listCoverage) listing_.coverage(set);
    closePass(pass, purpose, batch);
    return true;
}

bool Mapsets::openWindows(const Passgeom& pass, Batch& batch) {
    for (Station& station : batch.stations) {
        const std::optional<Window> window = stawin(station.statab, pass);
        if (!window) {
            screen_.write(noWindowLine, station.staids.staid);
            return false;
        }
        station.window = *window;
        // Slots belong to one pass. `inner` and `total` build up over the passes and are left
        // alone here.
        station.tcsums.slots.clear();
    }
    return true;
}

bool Mapsets::readMaps(const Passgeom& pass, Purpose purpose, Batch& batch) {
    terraindb::TmpReader file = tmpfiles_.reader(pass.set.itype);
    mapdir_.clear();
    while (file.readHeader(mapbuf_.maphdr)) {
        // A pass accepts at most `directorySize` - 1 maps. The test comes before the search for
        // duplicates, so a further copy of a map is refused as well.
        if (mapdir_.size() + 1 == directorySize) {
            screen_.write(tooManyMapsLine, mapbuf_.maphdr.maplabel, std::int32_t{directorySize});
            file.rewind();  // or the next batch would take this map's elevations for a header
            return false;
        }
        // Needed even for a map that is then skipped, since the next header stands behind these
        // elevations.
        file.readElevations(mapbuf_);
        const std::optional<Mapgeom> mapgeom = mapgeomOf(mapbuf_.maphdr, pass.set);
        if (!mapgeom) {
            show(Misfit::notMultiples, pass.set);
            return false;
        }
        // At 30 seconds every copy of a map counts: results must stay comparable with stored ones.
        if (options_.ispac == terraindb::Ispac::sec15 &&
            std::ranges::find(mapdir_, mapgeom->quadrangle) != mapdir_.end()) {
            listing_.duplicateMap();
            continue;
        }
        // Entered even if no station is in reach of it, or `mapneed` could list it as not found.
        mapdir_.add(mapgeom->quadrangle);
        fillMapgrid(mapgrid_, mapbuf_, pass);
        mapcontr({pass, *mapgeom, mapgrid_, options_.seaopt, purpose != Purpose::throughZone},
                 batch, listing_);
    }
    file.rewind();
    return true;
}

// With `inzone`, the first pass puts what lies beyond `tcdist` in `inner`, and the second puts
// everything from the station outward in `total`; their difference is the zone itself. Starting
// from zero, sums of 1.2 and 3.0 leave `inner` at 1.8 and `total` at 3.0. Later passes add to
// `total` only, so the subtraction has to come before them.
void Mapsets::closePass(const Passgeom& pass, Purpose purpose, Batch& batch) {
    std::size_t index = 0;
    for (Station& station : batch.stations) {
        Tcsums& tcsums = station.tcsums;
        const float sum = mapneed(station, index++, pass, mapdir_, listing_);
        (purpose == Purpose::beyondZone ? tcsums.inner : tcsums.total) += sum;
        if (purpose == Purpose::throughZone) tcsums.inner = tcsums.total - tcsums.inner;
    }
}

void Mapsets::show(Misfit misfit, const Setparm& set) {
    // When `readMaps` rejects a corner, the buffer still holds the header of that very map.
    const terraindb::Maphdr& last = mapbuf_.maphdr;
    switch (misfit) {
        case Misfit::notMultiples:
            return screen_.write(notMultiplesLines, set.clat, set.clon, set.blat, set.blon,
                                 set.qlat, set.qlon, last.nwlatd, last.nwlatm, last.nwlond,
                                 last.nwlonm);
        case Misfit::radiusTooSmall: return screen_.write(radiusTooSmallLine, set.radin);
        case Misfit::noRoomForBlocks: return screen_.write(noRoomLine, set.radin, set.radconv);
    }
}

}  // namespace gravred
