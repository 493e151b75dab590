/*
 * Lays out the printed report one station at a time. add drives the paging: it has pagehead begin
 * a page when the line counter stands at zero, has bouline print the station, and then moves the
 * counter on. The header and densities are copies held by the Report, while the file belongs to
 * the caller.
 */
#include "gravred/reduce/report.h"

#include "recio/textfile.h"

namespace gravred {
namespace {

constexpr std::int32_t stationsPerPage = 40;
constexpr std::int32_t stationsPerGroup = 5;

// Month, day, year and time fill exactly the 24 characters of datestr's result.
const recio::Layout dateText{"(I2.2,':',I2.2,':',I4.4,' time ',I2.2,':',I2.2,':',I2.2)"};

const recio::Layout title{"('1',54X,'BOUGUER GRAVITY DATA',43X,'page  ',I6,/)"};
const recio::Layout headerLines{"(1X,A80,/,1X,A80,/,1X,A57,5X,'Date: ',A24,/,/)"};
const recio::Layout columnHeadings{
    "(5X,'STATION',9X,'L  O  C  A  T  I  O  N  S',9X,'G R A V I T Y',9X,"
    "'C O R R E C T I O N S',9X,'A N O M A L I E S',/,"
    "' IDENTIFICATION    LATITUDE  LONGITUDE    ELE   ST OBSERVED THEORETICAL',"
    "'  TERRAIN BOUGUER CURV  SPECIAL  FREE  COMPLETE-BOUGUER  SPEC',/,"
    "'   proj  sta-id    deg  min  deg   min  (in ',A2,')',30X,'(d1=',F4.2,')',19X,"
    "'AIR   d1=',F4.2,' d2=',F4.2,' FIELDS',/)"};

// The literal nines are the leading digit that gravity values are carried without.
const recio::Layout lineHundredths{
    "(1X,A8,':',A8,1X,I2,1X,F5.2,1X,I4,1X,F5.2,1X,F8.2,1X,A2,1X,'9',F8.2,'  9',F8.2,"
    "1X,F7.2,1X,F7.2,1X,F5.2,2(1X,F7.2),1X,2(1X,F7.2),1X,A6)"};
// Must take the same values in the same order as lineHundredths, because bouline passes one
// argument list to either; the station code narrows to one character here.
const recio::Layout lineThousandths{
    "(1X,A8,':',A8,1X,I2,1X,F5.2,1X,I4,1X,F5.2,1X,F8.2,1X,A1,1X,'9',F9.3,' 9',F9.3,"
    "1X,F5.2,1X,F8.3,1X,F6.3,1X,F5.3,1X,F8.3,1X,2(1X,F8.3),A6)"};
const recio::Layout groupGap{"(' ')"};

}  // namespace

recio::Chars<24> datestr(const recio::DateTime& time) {
    recio::Chars<24> datetxt;
    recio::InternalRecord{datetxt.span()}.write(dateText, time.month, time.day, time.year,
                                                time.hour, time.minute, time.second);
    return datetxt;
}

void Report::add(const Starec& station, const Reduction& reduction) {
    // Testing before the line is printed means that a report of exactly 40 stations gets no empty
    // second page.
    if (nline_ == 0) pagehead();
    bouline(station, reduction);
    // After the 40th station the counter wraps to 0, which is also a multiple of five, so the last
    // group on a page gets its gap too.
    nline_ = (nline_ + 1) % stationsPerPage;
    if (nline_ % stationsPerGroup == 0) file_.write(groupGap);
}

void Report::pagehead() {
    const std::string_view elab = header_.elunit() == Elunit::tenthsOfFoot ? "ft" : "mt";
    file_.write(title, ++npage_);
    // The clock is read again for each page, so the times on the pages of one report can differ.
    file_.write(headerLines, header_.hdr1, header_.hdr2, header_.hdr3, datestr(recio::now()));
    file_.write(columnHeadings, elab, densities_.d1, densities_.d1, densities_.d2);
}

void Report::bouline(const Starec& station, const Reduction& reduction) {
    const Starec& s = station;
    const Reduction& r = reduction;
    file_.write(gres_ == Gres::hundredths ? lineHundredths : lineThousandths, header_.proj(),
                s.staid, r.ilatd, s.slatm, r.ilond, s.slonm, r.elevation, s.scode, s.sgrav, r.gtheo,
                r.terrd1, r.bougd1, r.curvd1, s.sspec, r.faa, r.cba1, r.cba2, s.sfields);
}

}  // namespace gravred
