// The reduction report: pages of 40 stations in groups of five, with printer carriage control.
#pragma once

#include <cstdint>

#include "gravred/reduce/gravcor.h"
#include "gravred/reduce/station.h"
#include "recio/platform.h"
#include "recio/unit.h"

namespace gravred {

/// As in "12:31:1999 time 23:59:59".
recio::Chars<24> datestr(const recio::DateTime& time);

class Report {
public:
    Report(recio::TextUnit& file, const Header& header, Gres gres, const Densities& densities)
        : file_{file}, header_{header}, gres_{gres}, densities_{densities} {}

    void add(const Starec& station, const Reduction& reduction);

private:
    void pagehead();
    void bouline(const Starec& station, const Reduction& reduction);

    recio::TextUnit& file_;
    Header header_;
    Gres gres_;
    Densities densities_;
    std::int32_t npage_ = 0;  ///< pages begun
    std::int32_t nline_ = 0;  ///< stations on the current page; 0 when it is full
};

}  // namespace gravred
