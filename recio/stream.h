// A sequential file as buffered bytes, and as lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recio/platform.h"
#include "recio/status.h"

namespace recio {

/// Bytes read or written in order. Writing ends the file at the place where it begins. Once a write
/// has failed every later one does, so a file never has a gap in the middle.
class Stream {
public:
    explicit Stream(File file);

    [[nodiscard]] const File& file() const { return file_; }

    /// The number of bytes before the next one to be read or written.
    [[nodiscard]] std::uint64_t position() const { return position_; }

    /// The next bytes, without taking them: at least one, or none at the end of the file.
    std::string_view peek() {
        if (writing_ || next_ == end_) fill();
        return {buffer_.data() + next_, end_ - next_};
    }

    /// Takes `count` of the bytes that `peek` has shown.
    void take(std::size_t count) {
        next_ += count;
        position_ += count;
    }

    /// Cuts the file off here, unless it is being written already.
    void beginWriting();

    void write(std::string_view bytes);
    void flush();
    void rewind();
    void close();

private:
    void fill();
    void beginReading();

    File file_;
    std::vector<char> buffer_;
    std::size_t next_ = 0;  ///< reading: the first byte not yet taken
    std::size_t end_ = 0;   ///< the end of the bytes read ahead, or of those waiting to be written
    std::uint64_t position_ = 0;
    bool writing_ = false;
    Status writeStatus_ = Status::ok;
};

/// Cuts a stream into lines, which end in CR LF, in either alone, or with the file.
class LineReader {
public:
    explicit LineReader(Stream& stream) : stream_{stream} {}

    /// The next line; none at the end of the file, or for a line that ends in Ctrl-Z.
    std::optional<std::string_view> next();

    struct Head {
        std::string_view text;
        bool whole;  ///< the line had only blanks and tabs after it
    };

    /// Takes the next line, however long it is, and keeps at most `most` characters of it.
    std::optional<Head> nextHead(std::size_t most);

    /// True, once, if the file has ended the last line read, which so has no line end.
    bool takeMissingLineEnd() { return std::exchange(lacksLineEnd_, false); }

    /// Takes the LF that may follow the CR of the last line. That waits until the stream is needed
    /// again, because looking for it would keep the user of a terminal waiting.
    void finishLine();

private:
    /// Takes the next line, and gives it piece by piece to `keep`. False where `next` has none.
    template <class Keep>
    bool scan(Keep keep);

    Stream& stream_;
    std::string line_;
    bool afterCarriageReturn_ = false;
    bool lacksLineEnd_ = false;
};

}  // namespace recio
