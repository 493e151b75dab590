// The terrain-correction dialogue.
#pragma once

#include "gravred/reduce/outnames.h"
#include "recio/session.h"

namespace gravred {

/// Asks what to compute, and has the terrain-correction file and its listing written for the
/// station file `name`. Returns `tcdist`, the last distance typed, in km. A wrong answer stops the
/// program.
float tcprompt(recio::Session& session, float d2, const FileName& name);

}  // namespace gravred
