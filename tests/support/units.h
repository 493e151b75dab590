// The record I/O on stand-ins for the keyboard, the screen and a file.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recio/session.h"
#include "tests/support/scratch.h"

namespace testbed {

/// A text unit that reads the given lines and keeps those written.
class Lines final : public recio::TextUnit {
public:
    explicit Lines(std::vector<std::string> input = {})
        : TextUnit{"lines"}, input_{std::move(input)} {}

    void putRecord(recio::OutRecord& record, recio::LineEnd /*end*/) override {
        written_.emplace_back(record.paddedText());
    }

    std::optional<std::string_view> nextRecord() override {
        if (next_ == input_.size()) return std::nullopt;
        return input_[next_++];
    }

    [[nodiscard]] const std::vector<std::string>& written() const { return written_; }

private:
    std::vector<std::string> input_;
    std::size_t next_ = 0;
    std::vector<std::string> written_;
};

/// A session in a directory of its own.
class Desk {
public:
    explicit Desk(const Files& files = {}, const std::string& typed = "",
                  std::vector<std::string> arguments = {})
        : scratch_{files},
          session_{std::move(arguments), file("keyboard", typed), file("screen", "")} {}

    recio::Session* operator->() { return &session_; }
    recio::Session& operator*() { return session_; }

    std::string screen() {
        session_.console().flush();
        return readFile("screen");
    }

private:
    static recio::File file(const std::string& name, const std::string& contents) {
        writeFile(name, contents);
        return recio::File::open(name, recio::Presence::old);
    }

    Scratch scratch_;
    recio::Session session_;
};

/// The status number with which `action` ends.
template <class Action>
int statusOf(Action action) {
    return recio::number(recio::attempt(action));
}

}  // namespace testbed
