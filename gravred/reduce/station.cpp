/*
 * Reads and writes the station file's header and station lines in fixed columns. The third header
 * line governs the rest: its columns give the elevation unit and the gravity resolution, and the
 * resolution picks the layout for both readStarec and newsta. The header therefore has to be read
 * before the first station.
 */
#include "gravred/reduce/station.h"

#include <algorithm>
#include <array>

#include "arith/arith.h"
#include "recio/textfile.h"

namespace gravred {
namespace {

using arith::nint;
using arith::truncated;
using arith::Wide;

const recio::Layout headerLines{"(A80,/,A80,/,A57)"};
// A number typed without a decimal point gets three implied decimals, so 0001 means 0.001.
const recio::Layout gresField{"(F4.3)"};

// The terrain-correction run and DEMCHECK2 read some of the same columns by layouts of their own.
const recio::Layout starecHundredths{
    "(A8,A2,A3,A4,I4,F3.0,F4.2,F4.0,F4.2,I6,A2,F7.2,3F6.2,F5.2,A6)"};
const recio::Layout starecThousandths{
    "(A8,A2,A3,A4,I4,F3.0,F4.2,F4.0,F4.2,I6,A1,F8.3,3F6.2,F5.2,A6)"};
// The widths match those of starecHundredths column for column, so that a new station file can be
// read again: 30.25 minutes are written as 3025, and F4.2 restores the point.
const recio::Layout newstaHundredths{"(A8,A2,A3,A4,I4,I3,3I4,I6,A2,I7,3I6,I5,A6)"};
const recio::Layout newstaThousandths{"(A8,A2,A3,A4,I4,I3,3I4,I6,A1,I8,3I6,I5,A6)"};

struct Zones {
    float tcdist;             ///< km; the outer radius of a Hammer zone
    std::string_view itclab;  ///< the zones inside it
    std::string_view otclab;  ///< the zones outside it
};

// The labels are three characters wide, blank ones included, to fit the gaps that zonenote leaves
// for them.
constexpr std::array<Zones, 5> zoneTable{{
    {0.0F, "   ", "a-x"},
    {0.39F, "a-e", "f-x"},
    {0.895F, "a-f", "g-x"},
    {1.53F, "a-g", "h-x"},
    {2.615F, "a-h", "i-x"},
}};

/// `value` in units of 1/`parts`, for a value that is not expected to be negative.
std::int32_t roundedHalfUp(float value, Wide parts) {
    return truncated(value * parts + 0.5F);
}

std::int32_t inHundredths(float value) {
    // Corrections can be negative, where adding a half and truncating would go wrong: -1.234 would
    // become -122 instead of the nearest, -123.
    return nint(value * Wide{100});
}

}  // namespace

Elunit Header::elunit() const {
    const bool isFeet = recio::equalIgnoringCase(hdr3.columns(23, 23), "F");
    return isFeet ? Elunit::tenthsOfFoot : Elunit::centimetres;
}

Gres Header::gres() const {
    recio::Chars<4> field{hdr3.columns(29, 32)};
    float resolution = 0;
    recio::InternalRecord{field.span()}.read(gresField, resolution);
    // Any resolution other than 0.001 counts as hundredths.
    return resolution == 0.001F ? Gres::thousandths : Gres::hundredths;
}

Header readHeader(recio::TextUnit& file) {
    Header header;
    file.read(headerLines, header.hdr1, header.hdr2, header.hdr3);
    return header;
}

void writeHeader(recio::TextUnit& file, const Header& header) {
    file.write(headerLines, header.hdr1, header.hdr2, header.hdr3);
}

void zonenote(Hdr3& hdr3, float tcdist) {
    // The match is exact: 0.895 finds its row and gives itc=a-f and otc=g-x, while 0.9 finds none.
    const auto* const row = std::ranges::find(zoneTable, tcdist, &Zones::tcdist);
    const Zones zones = row != zoneTable.end() ? *row : Zones{tcdist, "   ", "   "};
    hdr3.put(42, "itc=");
    hdr3.put(46, zones.itclab);
    hdr3.put(50, "otc=");
    hdr3.put(54, zones.otclab);
}

bool readStarec(recio::TextUnit& file, Gres gres, Starec& station) {
    Starec& s = station;
    // The arguments must follow the order of the fields in the layouts, which differ only in the
    // widths of the code and the gravity.
    return file.readOrEnd(gres == Gres::hundredths ? starecHundredths : starecThousandths, s.staid,
                          s.spass1, s.spass2, s.spass3, s.spass4, s.slatd, s.slatm, s.slond,
                          s.slonm, s.selev, s.scode, s.sgrav, s.shand, s.souter, s.sspec, s.spass5,
                          s.sfields);
}

void newsta(recio::TextUnit& file, Gres gres, const Starec& station) {
    const Starec& s = station;
    const bool hundredths = gres == Gres::hundredths;
    file.write(hundredths ? newstaHundredths : newstaThousandths, s.staid, s.spass1, s.spass2,
               s.spass3, s.spass4, truncated(s.slatd), roundedHalfUp(s.slatm, 100),
               truncated(s.slond), roundedHalfUp(s.slonm, 100), s.selev, s.scode,
               roundedHalfUp(s.sgrav, hundredths ? 100 : 1000), inHundredths(s.shand),
               inHundredths(s.souter), inHundredths(s.sspec), inHundredths(s.spass5), s.sfields);
}

}  // namespace gravred
