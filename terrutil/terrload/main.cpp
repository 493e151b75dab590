// TERRLOAD builds the terrain database from the text map files.

#include <cstdint>

#include "recio/program.h"
#include "terraindb/store.h"

namespace {

using terraindb::Itype;

constexpr int mapUnit = 10;

const recio::Layout spacingPrompt{R"((' enter inner terrain data spacing(15 or 30): ',\))"};

/// One block: a label that is not kept, the header values, and as many elevations as the grid has.
const recio::Layout mapLine{"(12X,7I4,3600I4)"};

terraindb::Ispac askSpacing(recio::Console& console) {
    std::int32_t seconds = 0;
    while (true) {
        console.write(spacingPrompt);
        console.readList(seconds);
        if (const auto ispac = terraindb::ispacOf(seconds)) return *ispac;
        console.writeList(" answer must be 15 or 30");
    }
}

bool readBlock(recio::TextUnit& file, terraindb::Dbrec& dbrec, Itype itype) {
    return withValues(dbrec.maphdr, [&](const auto& /*label*/, auto&... numbers) {
        return file.readOrEnd(mapLine, numbers..., elevationsOf(dbrec, itype));
    });
}

/// False if any block could not be stored.
bool loadGrid(recio::Session& session, terraindb::Store& store, Itype itype) {
    const terraindb::Grid& grid = terraindb::gridOf(itype);
    recio::TextUnit& file = session.openText(mapUnit, grid.mapFile, recio::Presence::old);
    terraindb::Dbrec dbrec{{.maplabel = recio::Chars<12>{grid.maplabel}}};
    bool complete = true;
    while (readBlock(file, dbrec, itype)) {
        if (store.dbwrec(dbrec, dbrec.maphdr.corner(), itype) != recio::Status::ok)
            complete = false;
    }
    session.close(mapUnit);
    return complete;
}

recio::Ending terrload(recio::Session& session) {
    terraindb::Store store{session};
    recio::Ending ending = recio::Ending::success;
    for (const Itype itype : gridsOfRun(askSpacing(session.console()))) {
        if (!loadGrid(session, store, itype)) ending = recio::Ending::failure;
    }
    return ending;
}

}  // namespace

int main(int argc, char** argv) {
    return recio::run(argc, argv, terrload);
}
