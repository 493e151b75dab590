/*
 * Runs the dialogue with the user and then takes the survey down one of three roads: with the
 * corrections already in the station file, with those of an existing terrain-correction file, or
 * with newly computed ones. The last two meet in withTcfile, which also writes a new station file.
 * Whichever road is taken, the stations pass through a Reducer, which fills the report and the
 * posting file. The Survey opens those two when it is built, so the station file's name and the
 * densities have to be known first.
 */
#include "gravred/roads.h"

#include <cstdint>
#include <optional>
#include <string>

#include "gravred/reduce/outnames.h"
#include "gravred/reduce/reducer.h"
#include "gravred/terrain/tcfile.h"
#include "gravred/terrain/tcprompt.h"

namespace gravred {
namespace {

using recio::Blanks;
using recio::Ending;
using recio::Presence;

constexpr int stationUnit = 15;
constexpr int reportUnit = 16;
constexpr int newstaUnit = 17;
constexpr int postingUnit = 18;

const recio::Layout banner{
    "('      Welcome to Program GRAVRED(Version 1.0)',/,/,"
    "'      Although this program has been extensively tested,',/,"
    "'      the TESMARK cannot guarantee that',/,"
    "'      it will give accurate results for all applications',/,"
    "'      nor that it will work on all computer systems.',/)"};
const recio::Layout namePrompt{R"((' enter input gravity filename: ',\))"};
const recio::Layout densityPrompt{R"((' enter two bouguer densities: ',\))"};
const recio::Layout createPrompt{
    R"((' do you want to create new computer terrain corrections(yes or no)',/,' : ',\))"};
const recio::Layout existingPrompt{
    R"((' do you want to use existing terrain correction file(yes or no)',/,' : ',\))"};
const recio::Layout tcuseChoices{
    "(' enter a 1 to use hand terrain corrections',/,"
    "' enter a 2 to use inner computer terrain corrections')"};
const recio::Layout stopChoice{
    "(' enter a 3 to stop so computer terrain corrections can be examined')"};
const recio::Layout answerPrompt{R"((' : ',\))"};
const recio::Layout completedLine{"(' terrain corrections completed')"};
const recio::Layout countLine{"(I7,' stations processed')"};
const recio::Layout wholeLine{"(A)"};

/// Which terrain correction serves for the inner zone, by the number that is typed for it.
enum class Tcuse { hand = 1, computed = 2 };

void welcome(recio::Console& console) {
    console.write(banner);
    console.pause("Hit Return to Continue");
}

FileName askStationFile(recio::Console& console) {
    FileName name;
    console.write(namePrompt);
    console.read(wholeLine, name);
    return name;
}

Densities askDensities(recio::Console& console) {
    float d1 = 0;
    float d2 = 0;
    console.write(densityPrompt);
    console.readList(d1, d2);
    return densitiesOf(d1, d2);
}

/// Whether the first three characters of the answer are one of the two spellings.
bool isAnswered(recio::Console& console, const recio::Layout& question, std::string_view lower,
                std::string_view upper) {
    // Three characters decide: yes and YES are recognised, but Yes is not. A shorter answer is
    // padded with a blank, which is why reduceSurvey compares with "no " and not "no".
    recio::Chars<3> answer;
    console.write(question);
    console.read(wholeLine, answer);
    return answer.view() == lower || answer.view() == upper;
}

/// None for an answer other than 1 and 2.
std::optional<Tcuse> askTcuse(recio::Console& console, bool offerStop) {
    std::int32_t answer = 0;
    console.write(tcuseChoices);
    if (offerStop) console.write(stopChoice);
    console.write(answerPrompt);
    console.readList(answer);
    // The check comes before the cast, so that no value outside the enumeration gets through. The
    // 3 offered for stopping ends here like any other number.
    if (answer != 1 && answer != 2) return std::nullopt;
    return static_cast<Tcuse>(answer);
}

/// A survey whose report and posting file are open, and the roads by which it can be reduced.
class Survey {
public:
    // The output files are opened by names taken from outnames_, so that member must stay declared
    // ahead of report_ and posting_: members are initialised in the order of their declaration,
    // not of this list.
    Survey(recio::Session& session, const FileName& name, const Densities& densities)
        : session_{session},
          name_{name},
          outnames_{outnames(name)},
          densities_{densities},
          report_{session.openText(reportUnit, outnames_.bouname.view(), Presence::unknown)},
          posting_{session.openSeqbin(postingUnit, outnames_.posname.view(), Presence::unknown)} {}

    Ending withOwnCorrections() {
        recio::TextUnit& stations = openStations();
        // Reading the header here also moves the file past its three lines, so that staloop starts
        // at the first station.
        Reducer reducer{report_, posting_, readHeader(stations), densities_};
        staloop(stations, reducer);
        finish(reducer);
        return Ending::success;
    }

    Ending withExistingCorrections() {
        // An answer other than 1 and 2 falls back to the hand corrections, whereas in
        // withNewCorrections it ends the run.
        const Tcuse tcuse = askTcuse(session_.console(), false).value_or(Tcuse::hand);
        return withTcfile(tcuse, std::nullopt);
    }

    Ending withNewCorrections() {
        // The corrections must be finished before withTcfile runs, as that opens their file as an
        // existing one. The distance returned is kept for the note on zones in the header.
        const float tcdist = tcprompt(session_, densities_.d2, name_);
        session_.console().write(completedLine);
        const std::optional<Tcuse> tcuse = askTcuse(session_.console(), true);
        // Stopping counts as success, but it bypasses finish, so no station is reduced and no
        // count is shown.
        return tcuse ? withTcfile(*tcuse, tcdist) : Ending::success;
    }

private:
    /// `tcdist` is given if the corrections were computed in this run.
    Ending withTcfile(Tcuse tcuse, std::optional<float> tcdist) {
        const FileName tcname = tcnames(name_).tcname;
        recio::TextUnit& tcfile =
            session_.openText(tcfileUnit, tcname.view(), Presence::old, Blanks::zeros);
        recio::TextUnit& newfile =
            session_.openText(newstaUnit, outnames_.newname.view(), Presence::unknown);
        recio::TextUnit& stations = openStations();

        // The result is dropped, but the call is needed to step over the header lines before
        // tcloop reads stations.
        readHeader(stations);  // superseded by that of the corrections
        // This header sets the elevation unit and the gravity resolution for the whole run, so it
        // also decides the layout by which the station file is read. The two files must agree in
        // both.
        Header header = readHeader(tcfile);
        // Has to precede writeHeader, or the new station file would lack the note. Without a
        // distance the header is passed on as it was read.
        if (tcdist) zonenote(header.hdr3, *tcdist);
        writeHeader(newfile, header);

        Reducer reducer{report_, posting_, header, densities_};
        const bool complete = tcloop(stations, tcfile, tcuse, newfile, reducer);
        if (!complete) {
            session_.complain(tcfile.name() + " ends before " + stations.name() +
                              ": the stations after number " + std::to_string(reducer.nsta()) +
                              " were not processed\r\n");
        }
        // Also done when the corrections ran out, so that the stations reduced up to then stay in
        // closed outputs and are counted.
        finish(reducer);
        return complete ? Ending::success : Ending::failure;
    }

    static void staloop(recio::TextUnit& stations, Reducer& reducer) {
        // One Starec serves for the whole loop; readStarec assigns its fields anew for each
        // station.
        for (Starec station; readStarec(stations, reducer.gres(), station);)
            reducer.redsta(station);
    }

    /// Stations and corrections are matched by their order alone. False if the corrections run out.
    static bool tcloop(recio::TextUnit& stations, recio::TextUnit& tcfile, Tcuse tcuse,
                       recio::TextUnit& newfile, Reducer& reducer) {
        for (Starec station; readStarec(stations, reducer.gres(), station);) {
            const std::optional<Computed> computed = readTcline(tcfile);
            // The station just read is given up before anything is written for it, so the new
            // station file, the report and the posting file stop at the same station. The opposite
            // case, corrections left over after the last station, ends as complete.
            if (!computed) return false;
            // The outer correction is replaced whatever the user chose; the choice concerns the
            // inner one alone. Both changes come before newsta and redsta, so that the new station
            // file and the anomalies rest on the same values.
            station.souter = computed->oc1;
            if (tcuse == Tcuse::computed) station.shand = computed->near;
            newsta(newfile, reducer.gres(), station);
            reducer.redsta(station);
        }
        return true;
    }

    recio::TextUnit& openStations() {
        return session_.openText(stationUnit, name_.view(), Presence::old, Blanks::zeros);
    }

    // Shared by the roads, though withOwnCorrections opens neither newstaUnit nor tcfileUnit. The
    // calls that close them must therefore accept a unit that is not open.
    void finish(const Reducer& reducer) {
        session_.console().write(countLine, reducer.nsta());
        for (const int unit : {reportUnit, postingUnit, newstaUnit}) session_.closeOutput(unit);
        for (const int unit : {stationUnit, tcfileUnit}) session_.close(unit);
    }

    recio::Session& session_;
    FileName name_;  ///< of the station file
    Outnames outnames_;
    Densities densities_;
    // Both files belong to the session and are held by reference, so the Survey must not outlive
    // it.
    recio::TextUnit& report_;
    recio::Seqbin& posting_;
};

}  // namespace

Ending reduceSurvey(recio::Session& session) {
    recio::Console& console = session.console();
    welcome(console);
    const FileName name = askStationFile(console);
    // The densities are asked for while the constructor's arguments are evaluated, hence before an
    // output file is opened.
    Survey survey{session, name, askDensities(console)};
    if (isAnswered(console, createPrompt, "yes", "YES")) return survey.withNewCorrections();
    // Here the no is what is tested for: an unclear answer leads to the existing corrections,
    // while at the question before it anything but a yes counted as no.
    if (isAnswered(console, existingPrompt, "no ", "NO ")) return survey.withOwnCorrections();
    return survey.withExistingCorrections();
}

}  // namespace gravred
