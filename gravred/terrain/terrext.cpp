#include "gravred/terrain/terrext.h"

#include <algorithm>
#include <cmath>

#include "arith/arith.h"
#include "gravred/terrain/passgeom.h"
#include "terraindb/store.h"
#include "terraindb/tmpfile.h"

namespace gravred {
namespace {

using arith::stored;
using arith::truncated;
using arith::wide;
using arith::Wide;
using terraindb::Angle;

constexpr int extractionUnit = 11;

/// Of latitude, and of longitude at the equator.
constexpr float kmPerDegree = 110.9466F;

const recio::Layout missingLine{
    "(2X,A6,' TERRAIN DATA BLOCK MISSING FOR (LAT,LON) = (',I4,',',I5,')')"};

/// The corners of the blocks along one axis: from `begin` down to just above `end`.
struct Corners {
    Angle begin;
    Angle end;
    std::int32_t step;  ///< minutes

    /// `begin` is always visited, even if the bounds were typed the wrong way round.
    template <class Visit>
    void forEach(Visit visit) const {
        Angle at = begin;
        do {
            visit(at.degmin());
            at.minutes -= step;
            for (; at.minutes < 0; at.minutes += 60) --at.degrees;
        } while (at.degmin() > end.degmin());
    }
};

/// For blocks of `step` minutes that cover `low` to `high` degrees, and `margin` more either way. A
/// block's corner is at its high end, one step above the multiple that lies below the bound.
Corners cornersCovering(float low, float high, float margin, std::int32_t step) {
    const float degrees = stored(wide(step) / 60);
    return {stepdm(stored(Wide{high} + margin + degrees), degrees), stepdm(low - margin, degrees),
            step};
}

float degreesOf(std::int64_t dm) {
    return dm2deg(std::abs(dm));
}

void extractLevel(recio::Session& session, terraindb::Store& store, const Area& area,
                  const Setparm& set) {
    const float north = degreesOf(area.dmnorth);
    const float kmdlon = stored(kmPerDegree * std::cos(Wide{north} * radiansPerDegree));
    const Corners rows =
        cornersCovering(degreesOf(area.dmsouth), north, set.radout / kmPerDegree, set.qlat);
    const Corners columns = cornersCovering(degreesOf(area.dmeast), degreesOf(area.dmwest),
                                            set.radout / kmdlon, set.qlon);

    recio::Seqbin& file = session.openSeqbin(
        extractionUnit, terraindb::tmpfileNames[levelOf(set.itype)], recio::Presence::unknown);
    terraindb::Mapblk block;
    rows.forEach([&](std::int64_t latdm) {
        columns.forEach([&](std::int64_t londm) {
            if (store.dbget(block, {latdm, londm}, set.itype) == recio::Status::ok) {
                writeBlock(file, block, set.itype);
            } else {
                session.console().write(missingLine, gridOf(set.itype).levlab,
                                        arith::saturated(latdm), arith::saturated(londm));
            }
        });
    });
    session.closeOutput(extractionUnit);
    store.dbclose(set.itype);
}

}  // namespace

void terrext(recio::Session& session, const Area& area, terraindb::Ispac ispac) {
    terraindb::Store store{session};
    for (const terraindb::Itype itype : gridsOfRun(ispac)) {
        extractLevel(session, store, area, setparm(itype));
    }
}

float dm2deg(std::int64_t dm) {
    const std::int64_t degrees = dm / 100;
    return stored(wide(degrees) + wide(dm % 100) / 60);
}

Angle stepdm(float degrees, float step) {
    // In whole hundredths of a degree, of which every step is a multiple.
    const std::int32_t unit = std::max(truncated(Wide{100} * step), 1);
    const std::int32_t multiple = truncated(Wide{100} * degrees) / unit * unit;
    return {multiple / 100, multiple % 100 * 60 / 100};
}

}  // namespace gravred
