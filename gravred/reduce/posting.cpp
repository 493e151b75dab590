/*
 * Writes a reduced station as a fixed binary record: an identifier of 8 characters and eight
 * floats.
 */
#include "gravred/reduce/posting.h"

#include <cmath>

#include "arith/arith.h"

namespace gravred {

using arith::stored;
using arith::wide;
using arith::Wide;

void posrec(recio::Seqbin& file, const Starec& station, const Reduction& reduction) {
    // The sign is dropped before the minutes are added, so -105 degrees and 30 minutes give 105.5.
    const float plon =
        stored(std::abs(wide(reduction.ilond)) + Wide{station.slonm} / 60);       // ° west
    const float plat = stored(wide(reduction.ilatd) + Wide{station.slatm} / 60);  // ° north
    const float pgrav = station.sgrav - 80000.0F;  // observed gravity less 980000 mGal
    file.write(station.staid, plon, plat, reduction.faa, reduction.cba1, reduction.elevation,
               reduction.handd1, reduction.outerd1, pgrav);
}

}  // namespace gravred
