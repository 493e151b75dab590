// Extraction: the blocks that the corrections for an area can need are copied from the database
// into the temporary terrain files.
#pragma once

#include <cstdint>

#include "recio/session.h"
#include "terraindb/degmin.h"
#include "terraindb/grid.h"

namespace gravred {

/// The edges of an area, as `degmin` values of which only the magnitudes count.
struct Area {
    std::int64_t dmnorth;
    std::int64_t dmwest;
    std::int64_t dmsouth;
    std::int64_t dmeast;
};

/// Replaces all three files. A block that the database lacks is reported on the screen and left
/// out.
void terrext(recio::Session& session, const Area& area, terraindb::Ispac ispac);

/// A `degmin` value in degrees.
float dm2deg(std::int64_t dm);

/// `degrees` rounded toward zero to a multiple of `step` degrees.
terraindb::Angle stepdm(float degrees, float step);

}  // namespace gravred
