// The window of quadrangles around a station.
#pragma once

#include <optional>

#include "gravred/terrain/workareas.h"

namespace gravred {

/// The quadrangles whose nearest composite block can lie within the pass's outer radius. None if
/// they do not make a window of at most 5 rows and 7 columns, as happens toward a pole.
std::optional<Window> stawin(const Statab& statab, const Passgeom& pass);

}  // namespace gravred
