// DEMCHECK2's questions. An answer that cannot be used stops the run; none is asked for twice.
#pragma once

#include <cstdint>
#include <optional>

#include "demcheck/area.h"
#include "demcheck/journal.h"
#include "recio/session.h"

namespace demcheck {

using FileName = recio::Chars<65>;

struct Inputs {
    FileName gname;  ///< of the station file, as typed
    recio::TextUnit& stations;
    recio::Seqbin& terrain;
};

/// Shows the banner, asks for the two input files and opens them.
Inputs askfiles(recio::Session& session, const Journal& journal);

terraindb::Itype askgrid(const Journal& journal);
Area askarea(const Journal& journal, terraindb::Itype itype);

/// The least difference to be listed, in feet and with its sign as typed; none if no list is
/// wanted.
std::optional<std::int32_t> asklist(const Journal& journal);

}  // namespace demcheck
