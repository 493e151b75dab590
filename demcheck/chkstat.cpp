#include "demcheck/chkstat.h"

#include <algorithm>
#include <cstdlib>

#include "arith/arith.h"

namespace demcheck {
namespace {

using arith::saturated;
using arith::stored;
using arith::wide;
using arith::Wide;
using recio::Layout;

const Layout headerLines{"(/,/,22X,A1)"};

/// The columns are GRAVRED's, but all are whole numbers here, and the first column of both degree
/// fields is passed over.
const Layout stationLine{"(A8,14X,I2,I4,1X,I3,I4,I6)"};
const Layout differenceLine{"(I3,I4,I3,I4,I6)"};

const Layout listHeading{
    "(' List of stations in file',/,5X,A65,/,' with elevations that differ by more than',/,"
    "I5,' ft from the interpolated terrain elevation.',/,' Difference is station minus terrain.')"};
const Layout listLine{"(1X,A8,I3,'D',F5.2,'M',I4,'D',F5.2,'M',F6.0,' ft')"};
const Layout listCountLine{
    "(I5,' stations in DEMCHECK.BIG have elevation differences that exceed',I5,' ft.')"};

const Layout summaryLines{
    "(I7,' stations of',I5,' are inside the requested area. Their output format',/,"
    "'   in file DEMCHECK.OUT for station-minus-digital elevation differences to be ',/,"
    "'  plotted is (a1,f2.0,f4.2,f3.0,f4.2,f6.3) with station-minus-digital elevation.',/,"
    "'  Suggested contour labels are in units of 100 feet.')"};
const Layout rangeLine{"(' Elevation differences range from',I5,' to',I5,' ft.')"};
const Layout formatStop{"(' **STOP. Format error on line',I5,' of station file.')"};

Wide inMinutes(std::int32_t hundredths) {
    return wide(hundredths) * 0.01F;
}

/// Finds a station's place among the rows, or among the columns, of the grid.
class Ruler {
public:
    Ruler(const Span& span, std::int32_t igrid)
        : span_{span},
          gmin_{stored(wide(igrid) / 60)},
          reference_{stored((wide(span.typedHigh.seconds) + 1.5F * wide(igrid)) / 60 +
                            wide(span.typedHigh.minutes))} {}

    /// 1 at the centre of the first cell; none beyond the centres of the first and the last.
    [[nodiscard]] std::optional<float> place(std::int32_t degrees, std::int32_t hundredths) const {
        const Wide minutes =
            wide((span_.typedHigh.degrees - degrees) * 60) + reference_ - inMinutes(hundredths);
        const float cells = stored(minutes / gmin_);
        if (cells < 1 || cells > wide(span_.cells())) return std::nullopt;
        return cells;
    }

private:
    Span span_;
    float gmin_;       ///< the grid interval, minutes
    float reference_;  ///< minutes beyond the typed edge's degrees at which the count is 0
};

/// What the summary needs. The differences are in tenths of a foot.
struct Tally {
    std::int32_t nread = 0;
    std::int32_t ninside = 0;
    std::int64_t kdifmin = 1000000;
    std::int64_t kdifmax = -1000000;

    void countInside(std::int64_t kdif) {
        ++ninside;
        kdifmin = std::min(kdifmin, kdif);
        kdifmax = std::max(kdifmax, kdif);
    }
};

/// False at the end of the file. `number` counts the stations from 1.
bool readStation(recio::TextUnit& file, Station& s, std::int32_t number, const Journal& journal) {
    try {
        return file.readOrEnd(stationLine, s.staid, s.slatd, s.slatm, s.slond, s.slonm, s.selev);
    } catch (const recio::Failure&) {
        journal.stop(formatStop, number);
    }
}

}  // namespace

BigList::BigList(recio::TextUnit& file, const FileName& gname, std::int32_t limit)
    : file_{file}, limit_{std::abs(std::int64_t{limit})} {
    file_.write(listHeading, gname, limit);
}

void BigList::consider(const Station& station, std::int64_t kdif) {
    if (std::abs(kdif) < 10 * limit_) return;
    file_.write(listLine, station.staid, station.slatd, stored(inMinutes(station.slatm)),
                station.slond, stored(inMinutes(station.slonm)), stored(wide(kdif) * 0.1F));
    ++nbig_;
}

void BigList::tellCount(const Journal& journal) const {
    journal.tell(listCountLine, nbig_, saturated(limit_));
}

void chkstat(recio::TextUnit& stations, const Area& area, const AreaGrid& grid,
             recio::TextUnit& differences, std::optional<BigList>& list, const Journal& journal) {
    char elunit = ' ';
    stations.read(headerLines, elunit);
    const Ruler rows{area.lat, area.igrid()};
    const Ruler columns{area.lon, area.igrid()};
    Tally tally;
    for (Station s; readStation(stations, s, tally.nread + 1, journal); ++tally.nread) {
        const std::optional<float> prow = rows.place(s.slatd, s.slatm);
        const std::optional<float> pcol = columns.place(s.slond, s.slonm);
        if (!prow || !pcol) continue;
        const std::int32_t kel = elunit == 'm' ? tenthsOfFoot(s.selev) : s.selev;
        const std::int32_t kelev = grid.interpel(*prow, *pcol);
        journal.screen.writeList("kel,kelev", kel, kelev);

        const std::int64_t kdif = std::int64_t{kel} - kelev;
        tally.countInside(kdif);
        if (list) list->consider(s, kdif);
        differences.write(differenceLine, s.slatd, s.slatm, s.slond, s.slonm, saturated(kdif));
    }
    journal.tell(summaryLines, tally.ninside, tally.nread);
    journal.printFile.write(rangeLine, saturated(tally.kdifmin / 10),
                            saturated(tally.kdifmax / 10));
}

}  // namespace demcheck
