/*
 * Moves bytes between a file and one buffer that serves reading and writing in turn, and cuts what
 * is read into lines. `fill` loads the buffer and `flush` empties it, while `beginWriting` and
 * `beginReading` switch between the two modes. `position_` counts the bytes taken or written, not
 * those read ahead. `LineReader` works through `peek` and `take` alone, and remembers between
 * calls how the last line ended.
 */
#include "recio/stream.h"

#include <algorithm>
#include <utility>

#include "recio/record.h"

namespace recio {
namespace {

constexpr std::size_t bufferSize = std::size_t{64} * 1024;
constexpr char controlZ = '\x1A';

/// The bytes before the first CR or LF. The search goes by short stretches, so that it does not run
/// through the whole buffer for every line of a file that uses only one of the two.
std::string_view beforeLineEnd(std::string_view bytes) {
    constexpr std::size_t stretch = 1024;
    for (std::size_t start = 0; start < bytes.size(); start += stretch) {
        const std::string_view part = bytes.substr(start, stretch);
        const std::size_t lineFeed = part.find('\n');
        // In "ab\r\n" the LF is at 2 + 1 = 3 and the CR, sought only before it, at 2, so the line
        // ends at 2. `npos` is the largest value, so `min` passes over a search that found
        // nothing.
        const std::size_t end = std::min(lineFeed, part.substr(0, lineFeed).find('\r'));
        if (end != std::string_view::npos) return bytes.substr(0, start + end);
    }
    return bytes;
}

}  // namespace

Stream::Stream(File file) : file_{std::move(file)}, buffer_(bufferSize) {}

void Stream::beginWriting() {
    if (writing_) return;
    // Bytes read ahead but not taken lie beyond `position_` and are cut off with the rest, so the
    // buffer is emptied too.
    file_.cutAt(position_);
    next_ = end_ = 0;
    writing_ = true;
}

void Stream::write(std::string_view bytes) {
    beginWriting();
    position_ += bytes.size();
    while (!bytes.empty()) {
        if (end_ == buffer_.size() || writeStatus_ != Status::ok) flush();
        const std::size_t count = bytes.copy(buffer_.data() + end_, buffer_.size() - end_);
        end_ += count;
        bytes.remove_prefix(count);
    }
}

void Stream::flush() {
    if (writing_ && writeStatus_ == Status::ok) {
        // `end_` becomes 0 before the write runs, so bytes that failed are not sent again.
        writeStatus_ = attempt([&] { file_.write({buffer_.data(), std::exchange(end_, 0)}); });
    }
    if (writeStatus_ != Status::ok) throw Failure{writeStatus_};
}

void Stream::rewind() {
    // Waiting bytes must go out before the file moves back, or they would land at its start.
    beginReading();
    file_.rewind();
    position_ = 0;
}

void Stream::close() {
    flush();
    file_.close();
}

void Stream::fill() {
    beginReading();
    end_ = file_.read(buffer_);
}

void Stream::beginReading() {
    flush();
    next_ = end_ = 0;
    writing_ = false;
}

template <class Keep>
bool LineReader::scan(Keep keep) {
    finishLine();
    if (stream_.peek().empty()) return false;
    line_.clear();
    char last = ' ';
    for (std::string_view bytes = stream_.peek(); !bytes.empty(); bytes = stream_.peek()) {
        const std::string_view part = beforeLineEnd(bytes);
        keep(part);
        // An empty part leaves `last` alone, so a Ctrl-Z that ends one buffer still counts when
        // the line end opens the next.
        if (!part.empty()) last = part.back();
        stream_.take(part.size());
        if (part.size() < bytes.size()) {
            afterCarriageReturn_ = bytes[part.size()] == '\r';
            stream_.take(1);
            return last != controlZ;
        }
    }
    lacksLineEnd_ = last != controlZ;
    return last != controlZ;
}

std::optional<std::string_view> LineReader::next() {
    const bool found = scan([&](std::string_view part) {
        if (line_.size() + part.size() > longestLine) throw Failure{Status::lineTooLong};
        line_ += part;
    });
    if (!found) return std::nullopt;
    return line_;
}

std::optional<LineReader::Head> LineReader::nextHead(std::size_t most) {
    bool whole = true;
    const bool found = scan([&](std::string_view part) {
        const std::size_t room = most - line_.size();
        line_ += part.substr(0, room);
        // With `most` at 5, "abcde" followed by blanks is whole and "abcdef" is not.
        if (part.find_first_not_of(" \t", room) != std::string_view::npos) whole = false;
    });
    if (!found) return std::nullopt;
    return Head{line_, whole};
}

void LineReader::finishLine() {
    if (std::exchange(afterCarriageReturn_, false) && stream_.peek().starts_with('\n')) {
        stream_.take(1);
    }
}

}  // namespace recio
