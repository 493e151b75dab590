#include "recio/console.h"

#include <utility>

#include "recio/chars.h"

namespace recio {
namespace {

constexpr std::string_view lineEnd = "\r\n";

constexpr std::size_t longestCommand = 128;  ///< a longer one is refused
constexpr std::size_t longestFileName = 80;  ///< a longer one is cut

}  // namespace

Console::Console(File keyboard, File screen)
    : TextUnit{"CON"},
      keyboard_{std::move(keyboard)},
      screen_{std::move(screen)},
      watched_{screen_.file().isTerminal()} {}

void Console::putRecord(OutRecord& record, LineEnd end) {
    std::string_view text = record.text().empty() ? " " : record.text();
    if (!keptOpen_) {
        advance(text.front());
        text.remove_prefix(1);
    }
    screen_.write(text);
    pending_ = true;
    keptOpen_ = end == LineEnd::keptOpen;
    if (watched_) flush();
}

void Console::advance(char control) {
    if (control == '+') return screen_.write("\r");
    if (control == '1') return screen_.write("\r\n\f\b \r");
    if (pending_) screen_.write(lineEnd);
    if (control == '0') screen_.write(lineEnd);
}

std::optional<std::string_view> Console::nextRecord() {
    if (!keptOpen_) announce("");
    pending_ = false;
    return typedLine();
}

void Console::pause(std::string_view text) {
    announce(std::string{text}.append(lineEnd));
    awaitAnswer();
    const std::optional<LineReader::Head> typed =
        during(Operation::read, name(), [&] { return lines_.nextHead(longestCommand); });
    if (!typed) return;

    // A part of a command is another command, and the interpreter reads only as far as a NUL.
    const std::string_view command = trimRight(typed->text, " \t");
    if (!typed->whole) {
        complain("command not run: it is longer than " + std::to_string(longestCommand) +
                 " bytes\r\n");
    } else if (command.find('\0') != std::string_view::npos) {
        complain("command not run: it holds a NUL byte\r\n");
    } else if (command.size() >= 2) {
        runCommand(std::string{command});
    }
}

std::string Console::askFileName(int unit) {
    while (true) {
        announce("File name missing or blank - please enter file name\r\nUNIT " +
                 std::to_string(unit) + "? ");
        pending_ = false;
        const std::optional<std::string_view> typed = typedLine();
        if (!typed) throw Failure{Status::endOfFile, Operation::read, name()};
        const std::string_view answer = trim(typed->substr(0, longestFileName));
        if (!answer.empty()) return std::string{answer};
    }
}

void Console::showStopMessage() {
    announce("Stop - Program terminated.\r\n");
}

void Console::complain(std::string_view text) {
    // A failure of the screen comes back at its next use; one of this stream can be told to nobody.
    static_cast<void>(attempt([&] { flush(); }));
    static_cast<void>(attempt([&] { File::open(Device::standardError).write(text); }));
}

void Console::finish() {
    announce("");
    pending_ = false;
    flush();
}

void Console::flush() {
    during(Operation::write, name(), [&] { screen_.flush(); });
}

void Console::announce(std::string_view text) {
    during(Operation::write, name(), [&] {
        if (pending_) screen_.write(lineEnd);
        screen_.write(text);
    });
}

void Console::awaitAnswer() {
    flush();
    keptOpen_ = false;
}

std::optional<std::string_view> Console::typedLine() {
    awaitAnswer();
    return during(Operation::read, name(), [&] { return lines_.next(); });
}

}  // namespace recio
