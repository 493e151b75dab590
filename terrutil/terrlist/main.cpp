// TERRLIST lists blocks of the terrain database, or of the temporary terrain files.

#include <cstdint>

#include "recio/program.h"
#include "terrutil/terrlist/walk.h"

namespace terrlist {
namespace {

using terraindb::Angle;
using terraindb::Itype;

constexpr int listingUnit = 8;

const recio::Layout cornerPrompt{
    "(' ENTER LOWER RIGHT LAT/LON(DEG&MIN) & UPPER LEFT LAT/LON(DEG&MIN)',/,'$ : ')"};
const recio::Layout typePrompt{
    "(' ENTER ITYPE(1=15 SEC,2=30 SEC,3=1MIN,4=3MIN DATA,5=30 SEC INIT) AND',/,"
    "' JTYPE(0=PRIVATE DISK DATA,1=PRIVATE DISK HEADERS ONLY,',/,"
    "'       2=TMP FILE DATA,3=TMP FILE HEADERS ONLY',/,'$ : ')"};
const recio::Layout closingLine{"(' OUTPUT IS IN FILE TERRAIN.PRT')"};

/// What to list, and from where.
struct Request {
    Itype itype;
    bool fromTmpfile;
    bool headersOnly;
};

// Both limits are inclusive and angles are compared by magnitude, so west may be typed as plus or
// minus.
bool isOnGlobe(Angle latitude, Angle longitude) {
    return latitude.magnitude() <= terraindb::poleMinutes &&
           longitude.magnitude() <= terraindb::fullCircleMinutes;
}

Box askBox(recio::Console& console) {
    Angle south;
    Angle east;
    Angle north;
    Angle west;
    do {
        console.write(cornerPrompt);
        console.readList(south.degrees, south.minutes, east.degrees, east.minutes, north.degrees,
                         north.minutes, west.degrees, west.minutes);
    } while (!isOnGlobe(south, east) || !isOnGlobe(north, west));
    // Typed lower right first, stored upper left first. `degmin` joins the parts as degrees times
    // 100 plus minutes, so 35 and 15 become 3515, the form in which the walks compare corners.
    return {{north.degmin(), west.degmin()}, {south.degmin(), east.degmin()}};
}

Request askRequest(recio::Console& console) {
    std::int32_t typed = 0;
    std::int32_t jtype = 0;  // 0 and 1 the database, 2 and 3 a temporary file; odd for headers only
    while (true) {
        console.write(typePrompt);
        console.readList(typed, jtype);
        const std::optional<Itype> itype = terraindb::itypeOf(typed);
        if (!itype || jtype < 0 || jtype > 3) continue;
        // For example, 3 gives a temporary file and headers only, 2 a temporary file in full, 1
        // the database's headers.
        const Request request{*itype, jtype >= 2, jtype % 2 == 1};
        const bool isInitGrid = *itype == Itype::sec30init || *itype == Itype::min3init;
        // The two init grids have no temporary file; `levelOf` would give them level 0, the file
        // of another grid.
        if (!(request.fromTmpfile && isInitGrid)) return request;
    }
}

recio::Ending listBlocks(recio::Session& session) {
    // Opened before the questions, so that a file that cannot be opened ends the run before
    // anything is typed.
    recio::TextUnit& file = session.openText(listingUnit, "TERRAIN.PRT", recio::Presence::unknown);
    const Box box = askBox(session.console());
    const Request request = askRequest(session.console());

    Listing listing{file, request.itype, request.headersOnly};
    if (request.fromTmpfile) {
        terraindb::Tmpfiles tmpfiles{session};
        tmpwalk(tmpfiles.reader(request.itype), box, listing);
        tmpfiles.close();
    } else {
        terraindb::Store store{session};
        dbwalk(store, request.itype, box, listing);
        // `dbwalk` looks up at least one block, so the data file has been opened by now.
        store.dbclose(request.itype);
    }
    // Seven headers fill two lines and leave one waiting; it has to be written before the unit
    // closes.
    listing.flush();
    session.closeOutput(listingUnit);
    session.console().write(closingLine);
    return recio::Ending::success;
}

}  // namespace
}  // namespace terrlist

int main(int argc, char** argv) {
    return recio::run(argc, argv, terrlist::listBlocks);
}
