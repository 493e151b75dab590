/*
 * Ties the reduction of a station to its two outputs, so that both are written from the same
 * Reduction and the count keeps step with them.
 */
#include "gravred/reduce/reducer.h"

#include "gravred/reduce/posting.h"

namespace gravred {

Reducer::Reducer(recio::TextUnit& report, recio::Seqbin& posting, const Header& header,
                 const Densities& densities)
    : elunit_{header.elunit()},
      gres_{header.gres()},
      densities_{densities},
      report_{report, header, gres_, densities},
      posting_{posting} {}

void Reducer::redsta(const Starec& station) {
    const Reduction reduction = reduce(station, elunit_, densities_);
    report_.add(station, reduction);
    posrec(posting_, station, reduction);
    ++nsta_;
}

}  // namespace gravred
