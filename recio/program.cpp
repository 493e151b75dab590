/*
 * Runs a program's body inside a session and works out the exit status. Failures from the body,
 * from closing the files and from finishing the console all pass through one `Reporter`, which
 * shows each distinct one once. Any reported failure overrides the ending that the body returned.
 */
#include "recio/program.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace recio {
namespace {

/// Shows error reports. A file that has failed fails again when it is closed, which is no news.
class Reporter {
public:
    explicit Reporter(Session& session) : session_{session} {}

    // Failures are the same if status and file agree: a full disk met again on closing the same
    // file stays silent, but one on another file is shown.
    void report(const Failure& failure) {
        const bool known = std::ranges::any_of(reported_, [&](const Failure& earlier) {
            return earlier.status() == failure.status() && earlier.file() == failure.file();
        });
        if (known) return;
        session_.complain(failure.report());
        reported_.push_back(failure);
    }

    template <class Action>
    void guard(Action action) {
        try {
            action();
        } catch (const Failure& failure) {
            report(failure);
        } catch (const std::bad_alloc&) {
            report(Failure{Status::outOfMemory});
        }
    }

    [[nodiscard]] bool anyFailed() const { return !reported_.empty(); }

private:
    Session& session_;
    std::vector<Failure> reported_;
};

Ending runBody(Session& session, Ending (*body)(Session&)) {
    try {
        return body(session);
    } catch (const FatalStop&) {
        return Ending::failure;
    }
}

}  // namespace

int run(int argc, char** argv, Ending (*body)(Session&)) {
    turnSignalsIntoFailures();
    // Drops the program's name. `argc` may be 0, and `std::min` then gives an empty list instead
    // of a range that starts beyond its end.
    Session session{std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                    File::open(Device::console), File::open(Device::console)};
    Reporter reporter{session};
    Ending ending = Ending::failure;
    reporter.guard([&] {
        // A `Failure` from the body skips the stop message; a `FatalStop` does not, as `runBody`
        // has turned it into an ending.
        ending = runBody(session, body);
        session.console().showStopMessage();
    });
    for (const Failure& failure : session.closeAll()) reporter.report(failure);
    // Comes last, since reports about closing still go to the console.
    reporter.guard([&] { session.console().finish(); });
    return static_cast<int>(reporter.anyFailed() ? Ending::failure : ending);
}

}  // namespace recio
