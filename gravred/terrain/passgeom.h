// The three map sets, and the geometry that a pass over one of them works with.
#pragma once

#include <variant>

#include "gravred/terrain/workareas.h"

namespace gravred {

/// The map set of one of `gridsOfRun`. That of the finest grid starts at the station, until the
/// pass says otherwise.
Setparm setparm(terraindb::Itype itype);

/// Why a pass cannot be made.
enum class Misfit {
    notMultiples,     ///< compartments do not fill a block, or blocks a quadrangle
    radiusTooSmall,   ///< the inner circle is no larger than a compartment
    noRoomForBlocks,  ///< a block that is taken whole could reach into the inner circle
};

/// `kmmax` is the scale at which the compartments of the batch are largest.
std::variant<Passgeom, Misfit> passgeom(const Setparm& set, KmPerMinute kmmax);

}  // namespace gravred
