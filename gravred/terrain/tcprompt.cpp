/*
 * Asks the questions of a terrain-correction run in a fixed order, checks the answers, and starts
 * the run with them. The area comes first, then the sea option, the spacing and one or two
 * distances. An unacceptable answer throws `FatalStop` from the question itself, so `tcrun` starts
 * only when the whole dialogue has succeeded.
 */
#include "gravred/terrain/tcprompt.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "gravred/terrain/tcrun.h"
#include "recio/program.h"

namespace gravred {
namespace {

using recio::Console;
using terraindb::Angle;

const recio::Layout repeatPrompt{
    R"((' enter 1 for repeat run of same area;otherwise a 0',/,' : ',\))"};
const recio::Layout cornerPrompt{
    R"((' enter ',A,' lat & long boundary of data(deg & nearest 15 min)',/,' : ',\))"};
const recio::Layout seaPrompt{
    "(' enter 0 if stations are above sea level & on land',/,"
    "' enter 1 if stations are on land & some are below sea level',/,"
    "' enter -1 if station elevations are depths of stations below sea level',/,"
    R"(' enter -2 if station elevations are depths of bottom below stations',/,' : ',\))"};
const recio::Layout spacingPrompt{R"((' enter inner terrain data spacing(15 or 30)',/,' : ',\))"};
const recio::Layout distancePrompt{
    R"((' enter distance in km(e.g.,0.,.39,.895,1.53,2.615)where ',A,/,' : ',\))"};
const recio::Layout wrongAnswerLine{"(' wrong answer to an instruction in subroutine tcprompt')"};

[[noreturn]] void wrongAnswer(Console& console) {
    console.write(wrongAnswerLine);
    throw recio::FatalStop{};
}

template <class Number, class... Values>
Number ask(Console& console, const recio::Layout& prompt, const Values&... values) {
    // This stays the answer if the read stores nothing.
    Number answer = 0;
    console.write(prompt, values...);
    console.readList(answer);
    return answer;
}

/// Signs are dropped: -118 30 is 118 degrees 30 minutes.
terraindb::Corner askCorner(Console& console, std::string_view which) {
    Angle lat;
    Angle lon;
    console.write(cornerPrompt, which);
    console.readList(lat.degrees, lat.minutes, lon.degrees, lon.minutes);
    // A latitude must stay short of the pole, while a longitude may be the full circle itself.
    if (lat.magnitude() >= terraindb::poleMinutes ||
        lon.magnitude() > terraindb::fullCircleMinutes) {
        wrongAnswer(console);
    }
    // Both parts lose their sign, so -118 30 becomes 11830.
    const auto degmin = [](Angle angle) {
        return Angle{std::abs(angle.degrees), std::abs(angle.minutes)}.degmin();
    };
    return {degmin(lat), degmin(lon)};
}

/// None for a repeat run.
std::optional<Area> askArea(Console& console) {
    // Any number other than 1 leads to a new extraction.
    if (ask<std::int32_t>(console, repeatPrompt) == 1) return std::nullopt;
    const terraindb::Corner lowerRight = askCorner(console, "lower right");
    const terraindb::Corner upperLeft = askCorner(console, "upper left");
    // The upper left corner supplies north and west, the lower right south and east. Whether they
    // are the right way round is not checked here.
    return Area{upperLeft.latdm, upperLeft.londm, lowerRight.latdm, lowerRight.londm};
}

Seaopt askSeaopt(Console& console) {
    const auto seaopt = static_cast<Seaopt>(ask<std::int32_t>(console, seaPrompt));
    // The options are tested as one unbroken range, so a new one has to lie between these two or
    // move a bound.
    if (seaopt < Seaopt::surface || seaopt > Seaopt::lowLand) wrongAnswer(console);
    return seaopt;
}

terraindb::Ispac askSpacing(Console& console) {
    const auto ispac = terraindb::ispacOf(ask<std::int32_t>(console, spacingPrompt));
    if (!ispac) wrongAnswer(console);
    return *ispac;
}

float askDistance(Console& console, std::string_view where) {
    const auto km = ask<float>(console, distancePrompt, where);
    if (km < 0) wrongAnswer(console);
    return km;
}

Tcoptions askOptions(Console& console) {
    const Seaopt seaopt = askSeaopt(console);
    const terraindb::Ispac ispac = askSpacing(console);
    const float start = askDistance(console, "computer corrections start");
    // A start away from the station excludes an inner zone, and the second distance is not asked
    // for: 0.39 gives `circular` with `tcdist` 0.39.
    if (start != 0) return {seaopt, ispac, Ijoin::circular, false, start};
    const float zoneEnd = askDistance(console, "inner corrections end");
    // Here `tcdist` is the end of the zone. The answers 0 and 2.615 give a zone out to 2.615 km,
    // and 0 twice gives none.
    return {seaopt, ispac, Ijoin::fromStation, zoneEnd != 0, zoneEnd};
}

}  // namespace

float tcprompt(recio::Session& session, float d2, const FileName& name) {
    const std::optional<Area> area = askArea(session.console());
    const Tcoptions options = askOptions(session.console());
    tcrun(session, name, area, options, d2);
    return options.tcdist;
}

}  // namespace gravred
