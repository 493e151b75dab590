/*
 * Prints blocks as a header line followed by elevation lines in the grid's layout, or gathers bare
 * headers and prints three to a line. Since up to two headers can be waiting after the last `add`,
 * the caller must finish with `flush`.
 */
#include "terrutil/terrlist/listing.h"

#include <span>
#include <string>
#include <vector>

namespace terrlist {
namespace {

using terraindb::Itype;

// One header takes 40 columns; three, each with a blank after it, take 123.
constexpr std::string_view headerFields = "1X,A12,I3,I3,I4,I3,I2,2X,I4,2X,I4";
const recio::Layout headerLine{std::string{"("}.append(headerFields).append(")")};
const recio::Layout threeHeadersLine{std::string{"(3("}.append(headerFields).append(",1X))")};

const recio::Layout secondsLines{"(1X,30I4)"};
const recio::Layout oneMinuteLines{"(1X,15I5)"};
const recio::Layout threeMinuteLines{"(1X,20I5,/,1X,20I5,/)"};
const recio::Layout threeMinuteInitLines{"(1X,5I5)"};

const recio::Layout& elevationLines(Itype itype) {
    switch (itype) {
        case Itype::min1: return oneMinuteLines;
        case Itype::min3: return threeMinuteLines;
        case Itype::min3init: return threeMinuteInitLines;
        default: return secondsLines;
    }
}

}  // namespace

void Listing::add(const terraindb::Mapblk& block) {
    if (headersOnly_) return hdrbatch(block.maphdr);
    withValues(block.maphdr, [&](const auto&... values) { file_.write(headerLine, values...); });
    file_.write(elevationLines(itype_), elevationsOf(block, itype_));
}

void Listing::hdrbatch(const terraindb::Maphdr& maphdr) {
    // The third header triggers `flush`, which resets `nhdr_`, so the index here is 0 to 2.
    waiting_[nhdr_++] = maphdr;
    if (nhdr_ == waiting_.size()) flush();
}

void Listing::flush() {
    if (nhdr_ == 0) return;
    std::vector<recio::OutItem> items;
    for (const terraindb::Maphdr& maphdr : std::span{waiting_}.first(nhdr_)) {
        withValues(maphdr, [&](const auto&... values) { recio::append(items, values...); });
    }
    file_.writeItems(threeHeadersLine, items);
    nhdr_ = 0;
}

}  // namespace terrlist
