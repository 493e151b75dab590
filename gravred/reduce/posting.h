// The posting file: one binary record of 40 bytes for each station, for plotting programs.
#pragma once

#include "gravred/reduce/gravcor.h"
#include "gravred/reduce/station.h"
#include "recio/seqbin.h"

namespace gravred {

void posrec(recio::Seqbin& file, const Starec& station, const Reduction& reduction);

}  // namespace gravred
