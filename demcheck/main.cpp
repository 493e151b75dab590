// DEMCHECK2 compares the elevations of gravity stations with the terrain under them.

#include <optional>

#include "demcheck/areagrid.h"
#include "demcheck/chkstat.h"
#include "demcheck/dialogue.h"
#include "recio/program.h"

namespace demcheck {
namespace {

using recio::Ending;
using recio::Presence;

constexpr int differencesUnit = 11;
constexpr int printUnit = 12;
constexpr int listUnit = 15;

// The name has to match the one that demcheck2 opens.
const recio::Layout closingLine{
    "(' The name of your print file for a program record is DEMCHECK2.PNT')"};

/// Sets `list` as soon as it is begun, so that it can be finished even after a `Stop`.
void check(recio::Session& session, const Journal& journal, std::optional<BigList>& list) {
    const Inputs inputs = askfiles(session, journal);
    const Area area = askarea(journal, askgrid(journal));
    if (const std::optional<std::int32_t> limit = asklist(journal)) {
        list.emplace(session.openText(listUnit, "DEMCHECK.BIG", Presence::unknown), inputs.gname,
                     *limit);
    }

    AreaGrid grid{area};
    grid.loadmaps(inputs.terrain, journal);
    grid.fillmiss(journal);

    // Opened only now, so a Stop during the questions or while the maps load comes before
    // DEMCHECK.OUT is touched.
    recio::TextUnit& differences =
        session.openText(differencesUnit, "DEMCHECK.OUT", Presence::unknown);
    chkstat(inputs.stations, area, grid, differences, list, journal);
    session.closeOutput(differencesUnit);
}

// Runs after a completed check and after a Stop alike; in the second case the count covers the
// stations listed so far. The print file is closed last, since tellCount still writes to it.
void wrapup(recio::Session& session, const Journal& journal, const std::optional<BigList>& list) {
    if (list) list->tellCount(journal);
    session.close(listUnit);
    journal.screen.write(closingLine);
    session.close(printUnit);
}

Ending demcheck2(recio::Session& session) {
    // Made outside the try block, because wrapup needs it after a Stop as well.
    const Journal journal{session.console(),
                          session.openText(printUnit, "DEMCHECK2.PNT", Presence::unknown)};
    std::optional<BigList> list;
    Ending ending = Ending::success;
    try {
        // Only Stop is caught, its reason being already in the journal. Other exceptions pass on
        // to the caller and skip wrapup.
        check(session, journal, list);
    } catch (const Stop&) {
        ending = Ending::failure;
    }
    wrapup(session, journal, list);
    return ending;
}

}  // namespace
}  // namespace demcheck

int main(int argc, char** argv) {
    return recio::run(argc, argv, demcheck::demcheck2);
}
