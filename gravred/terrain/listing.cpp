/*
 * Writes what a terrain-correction run finds and results in, through a table of Fortran-style
 * formats from which each method picks its own. A line's first character is carriage control: '1'
 * starts a page, '0' leaves a blank line, a blank moves on by one. `summary` and `tcpline` share
 * `lstline_`: the first writes the headings and sets it, the second counts it up to know when the
 * page is full, so `summary` has to come before the stations' lines.
 */
#include "gravred/terrain/listing.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace gravred {
namespace {

using arith::saturated;

// What `summary` writes: one line of title, one on where the corrections start, four of legend
// (the closing slash leaves a blank one) and the column heading. It has to change with those
// formats.
constexpr std::int32_t summaryLines = 7;
constexpr std::int32_t linesPerPage = 58;
constexpr std::size_t waterEntriesPerLine = 5;

/// mGal.
constexpr float leastWaterListed = 1.0E-4F;

const recio::Layout duplicateLine{"(' THIS MAP WAS SKIPPED. IT ALREADY HAS BEEN USED.')"};
const recio::Layout tooManyMapsLines{
    "(' STATION ',A8,2F8.3,' NEEDS MORE THAN 13 MAPS',/,"
    "8X,' MAP ',A12,2I6,' NEEDED BUT NOT COMPUTED.')"};
// S and E count rows and columns from the map's north-west corner: row 2 and column 11, counted
// from 0, print as 3S and 12E.
const recio::Layout noDataLine{
    "(' WARNING. ',A,I3,'S,',I3,'E HAS ZERO ELEVATION.',"
    "' TC NEEDED BUT NOT CALCULATED FOR STATION ',A8)"};
const recio::Layout notFoundLine{"(' ****STATION ',A8,' (',I4,')*MAP NOT FOUND',I6,I3,I8,I3)"};

const recio::Layout joinedCoverageLine{
    "('0MAP COVERAGE FOR ',F8.3,' TO ',F8.3,' KILOMETERS (',A,' INNER JOIN)')"};
const recio::Layout fullCoverageLine{"('0COVERAGE FOR ZERO TO',F9.3,' KILOMETERS')"};
const recio::Layout sizeLines{
    "(' COMPARTMENTS DIGITIZED ARE',I3,' BY',I3,' AND COMPOSITE BLOCKS ARE',I3,' BY',I3,1X,A,/,"
    "' IN LATITUDE AND LONGITUDE. QUADRANGLES USED ARE ',I3,' BY ',I3,' MINUTES.',"
    "'  CONVERSION TO BLOCKS AT ',F7.2,' KM.',/,' CURVATURE CORRECTION AT ',F5.1,' KM.',/,/)"};
const recio::Layout radialHeading{
    "(/,/,/,'0LIST OF RADIAL COVERAGE FOR SUCCESSIVE MAP SETS',/,"
    "'  INNER BOUNDARY IS PIECEMEAL UNLESS CIRCULAR IS INDICATED. ',"
    "'ALL OUTER BOUNDARIES ARE PIECEMEAL')"};
const recio::Layout radialLine{"(1X,F10.5,' TO ',F10.5,' KM',A)"};

const recio::Layout waterHeading{
    "('1CONTRIBUTION OF WATER COMPARTMENTS TO TERRAIN CORRECTION AT A DENSITY OF',F8.3)"};
const recio::Layout waterLines{"(5(4X,A8,F8.3))"};

const recio::Layout countedTitle{"('1SUMMARY FOR ',I4,' STATIONS')"};
const recio::Layout newPage{"('1')"};
const recio::Layout fromCircleLine{
    "('  COMPUTER TERRAIN CORRECTIONS CARRIED FROM CIRCULAR INNER RADIUS OF   ',F8.3)"};
const recio::Layout fromStationLine{"('  COMPUTER TERRAIN CORRECTIONS CARRIED FROM STATION')"};
const recio::Layout legend{
    "(' TO',F8.3,' KILOMETERS. DENSITY OF 2.67 IS USED FOR OC1 AND ',F6.3,"
    "' FOR COLUMN LABELED OC2.',/,"
    "' HAND=HAND TERRAIN CORRECTION. OC1,OC2=COMPUTER TC FROM THIS PROGRAM',"
    "'(NOT INCLUDING NEAR OR HAND)',/,"
    "' NEAR= COMPUTER TC FOR INNER ZONE(IF LESS THAN 5.0). NF=MAPS NEEDED BUT NOT FOUND',/)"};

/// After the carriage control.
const recio::Layout columnHeading{
    "(A1,'NF  STATION  LATITUDE  LONGITUDE ELEVATION  HAND  NEAR   OC1    OC2   STATION')"};

/// An NF of 0 is left blank.
const recio::Layout stationLine{"(1X,I2.0,2X,A8,I3,F6.2,I5,F6.2,F9.2,F7.2,F6.2,2F7.2,2X,A8)"};

std::int32_t countedFromOne(std::size_t index) {
    return static_cast<std::int32_t>(index + 1);
}

// The remainder keeps the sign of `wholeMinutes`: 2475 with 0.25 gives 15.25, but -2475 with 0
// gives -15.
float minutesOf(std::int32_t wholeMinutes, float fraction) {
    return fraction + static_cast<float>(wholeMinutes % 60);
}

}  // namespace

void Listing::duplicateMap() {
    file_.write(duplicateLine);
}

void Listing::tooManyMaps(const Station& station, const Mapgeom& mapgeom) {
    file_.write(tooManyMapsLines, station.staids.staid, station.statab.latitude() / 60,
                station.statab.longitude() / 60, mapgeom.dirlabel, mapgeom.maplatm,
                mapgeom.maplonm);
}

void Listing::blockWithoutData(const Station& station, std::size_t row, std::size_t column) {
    file_.write(noDataLine, "BLOCK", countedFromOne(row), countedFromOne(column),
                station.staids.staid);
}

void Listing::compartmentWithoutData(const Station& station, std::size_t row, std::size_t column) {
    file_.write(noDataLine, "COMPARTMENT", countedFromOne(row), countedFromOne(column),
                station.staids.staid);
}

void Listing::mapNotFound(const Station& station, std::size_t index, Quadrangle map,
                          const Setparm& set) {
    // A row number times the map size is the north edge in minutes: row 165 of 15-minute maps
    // gives 2475, printed as 41 15. The product is taken in 64 bits so that it cannot overflow
    // before it is narrowed.
    const std::int32_t north = saturated(std::int64_t{map.row} * set.qlat);
    const std::int32_t west = saturated(std::int64_t{map.column} * set.qlon);
    file_.write(notFoundLine, station.staids.staid, countedFromOne(index), north / 60, north % 60,
                west / 60, west % 60);
}

void Listing::coverage(const Setparm& set) {
    if (set.ijoin == Ijoin::fromStation) {
        file_.write(fullCoverageLine, set.radout);
    } else {
        const char* const join = set.ijoin == Ijoin::circular ? "CIRCULAR" : "PIECEMEAL";
        file_.write(joinedCoverageLine, set.radin, set.radout, join);
    }
    file_.write(sizeLines, set.clat, set.clon, set.blat, set.blon,
                set.units == 60 ? "SECONDS" : "MINUTES", set.qlat, set.qlon, set.radconv, radcurv);
}

void Listing::radialCoverage(std::span<const Setparm> passes) {
    file_.write(radialHeading);
    for (const Setparm& set : passes) {
        const char* const note = set.ijoin == Ijoin::circular ? " (CIRCULAR INNER JOIN)" : "";
        file_.write(radialLine, double{set.radin}, double{set.radout}, note);
    }
}

void Listing::waterList(const Batch& batch, float wfac, float d2) {
    struct Entry {
        Staid staid;
        float mgal;
    };
    // Collected first, because the heading is written only if some station qualifies; otherwise
    // the listing gets nothing.
    FixedList<Entry, batchSize> wet;
    for (const Station& station : batch.stations) {
        const float water = station.staids.wsum * wfac;
        // Negative sums count too. With three decimals printed, the smallest values listed appear
        // as 0.000.
        if (std::abs(water) >= leastWaterListed) wet.add({station.staids.staid, water});
    }
    if (!wet.empty()) file_.write(waterHeading, d2);

    // Those that do not fill a line get one each.
    std::vector<recio::OutItem> items;
    // Twelve entries make lines of 5, 5, 1 and 1. `count` is at least 1, so `rest` shrinks each
    // time and the loop ends.
    for (std::span<const Entry> rest{wet}; !rest.empty(); items.clear()) {
        const std::size_t count = rest.size() >= waterEntriesPerLine ? waterEntriesPerLine : 1;
        for (const Entry& entry : rest.first(count)) recio::append(items, entry.staid, entry.mgal);
        file_.writeItems(waterLines, items);
        rest = rest.subspan(count);
    }
}

void Listing::summary(const Summary& summary) {
    // Either branch starts a page and takes one line, so `summaryLines` holds whether or not the
    // number is known.
    if (summary.stations) {
        file_.write(countedTitle, static_cast<std::int32_t>(*summary.stations));
    } else {
        file_.write(newPage);
    }
    if (summary.ijoin == Ijoin::circular) {
        file_.write(fromCircleLine, summary.radmin);
    } else {
        file_.write(fromStationLine);
    }
    file_.write(legend, summary.radmax, summary.d2);
    file_.write(columnHeading, ' ');
    lstline_ = summaryLines;
}

void Listing::tcpline(const Tcpline& line) {
    // Counted before writing, so this is the place the line would take. At 59 a new page opens
    // with the column heading alone, without the legend.
    if (++lstline_ > linesPerPage) {
        lstline_ = 1;
        file_.write(columnHeading, '1');
    }
    const Statab& at = line.station.statab;
    const Staid& staid = line.station.staids.staid;
    file_.write(stationLine, line.nf, staid, std::abs(at.latmin / 60),
                minutesOf(at.latmin, at.latfrac), std::abs(at.lonmin / 60),
                minutesOf(at.lonmin, at.lonfrac), line.elevation, line.station.handtc.hand,
                line.computed.near, line.computed.oc1, line.computed.oc2, staid);
}

}  // namespace gravred
