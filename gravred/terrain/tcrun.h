// The terrain-correction run: all stations of the station file, in batches.
#pragma once

#include <optional>

#include "gravred/reduce/outnames.h"
#include "gravred/terrain/terrext.h"
#include "gravred/terrain/workareas.h"
#include "recio/session.h"

namespace gravred {

/// Writes the terrain-correction file and its listing for the station file `name`. Without an
/// `area` the temporary terrain files of an earlier run are used again. `d2` is the density for
/// OC2; 0 stands for 2.5. A fatal condition in any batch stops the program at the end.
void tcrun(recio::Session& session, const FileName& name, const std::optional<Area>& area,
           const Tcoptions& options, float d2);

}  // namespace gravred
