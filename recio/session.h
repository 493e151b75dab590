// One run of a program: its console, its command line and its table of units.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recio/console.h"
#include "recio/dirbin.h"
#include "recio/platform.h"
#include "recio/seqbin.h"
#include "recio/unit.h"

namespace recio {

/// The device that a file name stands for: CON, USER, ERR, NUL, PRN, LPT1, COM1, AUX or LINE, in
/// any case, alone or before the name's last dot.
std::optional<Device> deviceNamed(std::string_view name);

/// A reference to a unit is good until the unit is closed, or opened again under another name.
class Session {
public:
    /// `arguments` are those after the program's name.
    Session(std::vector<std::string> arguments, File keyboard, File screen);

    Console& console() { return console_; }

    /// Blanks around a name are dropped. For an empty name the next unused argument is taken, and
    /// when none is left the user is asked. Opening never shortens a file; the first write does.
    TextUnit& openText(int unit, std::string_view name, Presence presence,
                       Blanks blanks = Blanks::ignored);
    Seqbin& openSeqbin(int unit, std::string_view name, Presence presence);
    Dirbin& openDirbin(int unit, std::string_view name, Presence presence, std::size_t recl);

    /// The text unit of that number: 0, 5 and 6 are the console, and one that is not connected is
    /// opened as with an empty name.
    TextUnit& text(int unit);

    /// Does nothing to the console or to a unit that is not connected.
    void close(int unit);

    /// Closes a file of results that is complete: nothing of an earlier run stays in it, even if
    /// this run had no record for it.
    void closeOutput(int unit);

    /// Closes every unit, whatever happens to the others, and returns what failed.
    std::vector<Failure> closeAll();

    /// Writes `text` to the standard error stream, after all text sent to the screen or to ERR.
    void complain(std::string_view text);

private:
    struct Connection {
        int number;
        std::optional<FileId> id;
        std::unique_ptr<Unit> unit;
    };

    template <class Kind, class Make>
    Kind& open(int number, std::string_view given, Presence presence, Make make);

    std::string fileName(int number, std::string_view given);
    File openFile(const std::string& name, Presence presence);
    Unit* find(int number);

    std::vector<std::string> arguments_;
    std::size_t argumentsUsed_ = 0;
    Console console_;
    std::vector<Connection> connections_;
};

}  // namespace recio
