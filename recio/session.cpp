/*
 * Keeps the table of connected units and opens, finds and closes them by number. An `open...` call
 * settles the name, frees the number if another file holds it, opens the file or device and stores
 * the unit that its `make` function builds. The console stands outside the table under its own
 * numbers. Names left blank are taken from the program's arguments in turn, then asked for at the
 * console.
 */
#include "recio/session.h"

#include <algorithm>
#include <array>
#include <utility>

#include "recio/chars.h"
#include "recio/textfile.h"

namespace recio {
namespace {

// The console's own numbers do not count towards this.
constexpr std::size_t mostConnections = 20;
constexpr int largestUnit = 32767;
constexpr std::size_t longestArgument = 79;

constexpr std::array<std::pair<std::string_view, Device>, 9> deviceNames{{
    {"CON", Device::console},
    {"USER", Device::console},
    {"ERR", Device::standardError},
    {"NUL", Device::null},
    {"PRN", Device::printer},
    {"LPT1", Device::printer},
    {"COM1", Device::serial},
    {"AUX", Device::serial},
    {"LINE", Device::serial},
}};

// These numbers never enter `connections_`, so closing one of them does nothing.
bool isConsole(int number) {
    return number == 0 || number == 5 || number == 6;
}

template <class Kind>
Kind& as(Unit& unit) {
    auto* const wanted = dynamic_cast<Kind*>(&unit);
    // Reached, for example, when `openSeqbin` is given the console's number or one already open as
    // text under the same name.
    if (wanted == nullptr) throw Failure{Status::wrongKindOfFile, Operation::open, unit.name()};
    return *wanted;
}

}  // namespace

std::optional<Device> deviceNamed(std::string_view name) {
    // Without a dot `rfind` gives `npos` and the whole name is kept. "con.txt" is the console, but
    // "con.a.b" is not, as only the last part is cut off.
    const std::string_view stem = name.substr(0, name.rfind('.'));
    for (const auto& [deviceName, device] : deviceNames) {
        if (equalIgnoringCase(stem, deviceName)) return device;
    }
    return std::nullopt;
}

Session::Session(std::vector<std::string> arguments, File keyboard, File screen)
    : arguments_{std::move(arguments)}, console_{std::move(keyboard), std::move(screen)} {}

/// `make(name, file)` builds the unit for a file that may be connected.
template <class Kind, class Make>
Kind& Session::open(int number, std::string_view given, Presence presence, Make make) {
    if (isConsole(number)) return as<Kind>(console_);
    // May use up an argument, so it comes after the console test and is called just once.
    const std::string name = fileName(number, given);
    Unit* const present = find(number);
    // The same name again gives the unit as it stands, neither reopened nor rewound; `presence`
    // plays no part.
    if (present != nullptr && equalIgnoringCase(present->name(), name)) return as<Kind>(*present);
    // Comes before the opening, so that the same file can be opened again under another name
    // without `openFile` finding it connected.
    close(number);

    during(Operation::open, name, [&] {
        if (number < -largestUnit || number > largestUnit) throw Failure{Status::badUnitNumber};
        if (connections_.size() == mostConnections) throw Failure{Status::tooManyUnits};
        File file = openFile(name, presence);
        // Taken before `file` is moved into the unit.
        const std::optional<FileId> id = file.id();
        connections_.push_back({number, id, make(name, std::move(file))});
    });
    return as<Kind>(*connections_.back().unit);
}

TextUnit& Session::openText(int unit, std::string_view name, Presence presence, Blanks blanks) {
    const auto make = [&](std::string_view fileName, File file) -> std::unique_ptr<Unit> {
        // The alias works on `console_` itself; the `File` passed in only borrows the standard
        // streams and is dropped.
        if (deviceNamed(fileName) == Device::console) {
            return std::make_unique<ConsoleAlias>(fileName, console_);
        }
        return std::make_unique<TextFile>(fileName, std::move(file));
    };
    auto& opened = open<TextUnit>(unit, name, presence, make);
    // Applies to a unit that was already open as well.
    opened.setBlanks(blanks);
    return opened;
}

Seqbin& Session::openSeqbin(int unit, std::string_view name, Presence presence) {
    return open<Seqbin>(unit, name, presence, [](std::string_view fileName, File file) {
        return std::make_unique<Seqbin>(fileName, std::move(file));
    });
}

Dirbin& Session::openDirbin(int unit, std::string_view name, Presence presence, std::size_t recl) {
    return open<Dirbin>(unit, name, presence, [&](std::string_view fileName, File file) {
        return std::make_unique<Dirbin>(fileName, std::move(file), recl);
    });
}

TextUnit& Session::text(int unit) {
    if (isConsole(unit)) return console_;
    Unit* const present = find(unit);
    // An unconnected unit is opened on first use; its blank name makes `fileName` choose one.
    return present != nullptr ? as<TextUnit>(*present) : openText(unit, "", Presence::unknown);
}

void Session::close(int unit) {
    const auto connection = std::ranges::find(connections_, unit, &Connection::number);
    if (connection == connections_.end()) return;
    // The unit leaves the table before it is closed, so a failure still frees the number.
    // `closeAll` relies on this: its loop would otherwise meet the same failing unit for ever.
    const std::unique_ptr<Unit> closing = std::move(connection->unit);
    connections_.erase(connection);
    during(Operation::close, closing->name(), [&] { closing->doClose(); });
}

void Session::closeOutput(int unit) {
    if (Unit* const output = find(unit)) {
        // If this fails, `close` is not reached and the unit stays connected.
        during(Operation::close, output->name(), [&] { output->doDropOldRecords(); });
    }
    close(unit);
}

std::vector<Failure> Session::closeAll() {
    std::vector<Failure> failures;
    while (!connections_.empty()) {
        try {
            close(connections_.front().number);
        } catch (const Failure& failure) {
            failures.push_back(failure);
        }
    }
    return failures;
}

void Session::complain(std::string_view text) {
    for (const Connection& connection : connections_) {
        // Units on standard error are flushed first, so that their earlier lines appear ahead of
        // the report.
        if (deviceNamed(connection.unit->name()) != Device::standardError) continue;
        // A failure comes back when the unit is closed.
        static_cast<void>(attempt([&] { connection.unit->doFlush(); }));
    }
    console_.complain(text);
}

std::string Session::fileName(int number, std::string_view given) {
    std::string_view name = trim(given);
    // Each argument is used once, and blank ones are skipped: after "  " and "a.dat", the first
    // unnamed file is a.dat and the second is asked for.
    while (name.empty() && argumentsUsed_ < arguments_.size()) {
        name = trim(std::string_view{arguments_[argumentsUsed_++]}.substr(0, longestArgument));
    }
    return name.empty() ? console_.askFileName(number) : std::string{name};
}

File Session::openFile(const std::string& name, Presence presence) {
    if (const std::optional<Device> device = deviceNamed(name)) return File::open(*device);
    File file = File::open(name, presence);
    // Ids are compared because two names can lead to one file. The first test is needed as well:
    // devices and pipes have no id, and two empty ones would compare equal.
    if (file.id() && std::ranges::count(connections_, file.id(), &Connection::id) > 0) {
        throw Failure{Status::connectedElsewhere};
    }
    return file;
}

// The unit belongs to `connections_`; the pointer holds until that number is closed, even if the
// table grows.
Unit* Session::find(int number) {
    const auto connection = std::ranges::find(connections_, number, &Connection::number);
    return connection == connections_.end() ? nullptr : connection->unit.get();
}

}  // namespace recio
