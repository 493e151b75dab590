// The step that every road takes for every station.
#pragma once

#include <cstdint>

#include "gravred/reduce/gravcor.h"
#include "gravred/reduce/report.h"
#include "gravred/reduce/station.h"
#include "recio/seqbin.h"
#include "recio/unit.h"

namespace gravred {

class Reducer {
public:
    Reducer(recio::TextUnit& report, recio::Seqbin& posting, const Header& header,
            const Densities& densities);

    /// Reduces a station and enters it in the report and the posting file.
    void redsta(const Starec& station);

    [[nodiscard]] Gres gres() const { return gres_; }

    /// The number of stations reduced.
    [[nodiscard]] std::int32_t nsta() const { return nsta_; }

private:
    Elunit elunit_;
    Gres gres_;
    Densities densities_;
    Report report_;
    recio::Seqbin& posting_;
    std::int32_t nsta_ = 0;
};

}  // namespace gravred
