// The keyboard and the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recio/stream.h"
#include "recio/unit.h"

namespace recio {

/// The first character of a record is not shown but says how to get to its line: "0" leaves an
/// empty line, "1" starts a new page, "+" goes over the last line again, anything else starts a new
/// one. A line is therefore ended only when the next record or a read comes.
class Console final : public TextUnit {
public:
    Console(File keyboard, File screen);

    void putRecord(OutRecord& record, LineEnd end) override;
    std::optional<std::string_view> nextRecord() override;

    /// Shows `text` on a line of its own and waits for a line. Two or more characters typed are a
    /// command for the operating system, which is run whole or, with a complaint, not at all.
    void pause(std::string_view text =
                   "Pause - Please enter a blank line (to continue) or a DOS command.");

    /// Asks for the name of the file on `unit` until the answer is not blank.
    std::string askFileName(int unit);

    void showStopMessage();

    /// Writes `text` to the standard error stream, after all that the screen has been sent.
    void complain(std::string_view text);

    /// Writes the pending line end, at the end of the program.
    void finish();

    void flush();

private:
    void doRewind() override { throw Failure{Status::rewindOfConsole}; }

    void advance(char control);

    /// Ends the pending line, which stays pending, and shows `text` as it is.
    void announce(std::string_view text);

    /// Makes the question visible. Its answer ends a line that was kept open.
    void awaitAnswer();

    std::optional<std::string_view> typedLine();

    Stream keyboard_;
    Stream screen_;
    LineReader lines_{keyboard_};
    bool watched_;           ///< the screen is a terminal, so every record is shown at once
    bool pending_ = false;   ///< a line has been written and not yet ended
    bool keptOpen_ = false;  ///< what is typed or written next goes on that line
};

/// The console, opened by name on a unit that has a blank mode of its own.
class ConsoleAlias final : public TextUnit {
public:
    ConsoleAlias(std::string_view name, Console& console) : TextUnit{name}, console_{console} {}

    void putRecord(OutRecord& record, LineEnd end) override { console_.putRecord(record, end); }
    std::optional<std::string_view> nextRecord() override { return console_.nextRecord(); }

private:
    void doRewind() override { console_.rewind(); }

    Console& console_;
};

}  // namespace recio
