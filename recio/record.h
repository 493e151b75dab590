// What formatted and free-format transfers need of a unit: somewhere to put lines and to get them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "recio/status.h"

namespace recio {

/// No line, read or written, is longer than this.
constexpr std::size_t longestLine = std::size_t{1} << 20;

/// What a blank after the first character of a numeric input field stands for.
enum class Blanks { ignored, zeros };

/// An output line in the making.
class OutRecord {
public:
    /// The next `width` columns, to be filled by the caller. Columns passed over become blanks.
    std::span<char> field(std::size_t width) {
        const std::size_t end = position_ + width;
        if (end > buffer_.size()) grow(end);
        for (; length_ < position_; ++length_) buffer_[length_] = ' ';
        length_ = std::max(length_, end);
        position_ = end;
        return std::span{buffer_}.subspan(end - width, width);
    }

    void put(std::string_view text) { std::ranges::copy(text, field(text.size()).begin()); }

    /// Columns are counted from 0.
    [[nodiscard]] std::size_t position() const { return position_; }
    void moveTo(std::size_t column) { position_ = column; }

    /// The line as far as it has been written.
    [[nodiscard]] std::string_view text() const { return {buffer_.data(), length_}; }

    /// The line with the blanks of the columns passed over at its end.
    std::string_view paddedText() {
        field(0);
        return text();
    }

    void clear() { length_ = position_ = 0; }

private:
    void grow(std::size_t size) {
        if (size > longestLine) throw Failure{Status::lineTooLong};
        buffer_.resize(size);
    }

    std::vector<char> buffer_;
    std::size_t length_ = 0;
    std::size_t position_ = 0;
};

enum class LineEnd { closed, keptOpen };

class Records {
public:
    virtual ~Records() = default;

    virtual void putRecord(OutRecord& record, LineEnd end) = 0;

    /// The next line, valid until the one after it is asked for; none at the end of the file.
    virtual std::optional<std::string_view> nextRecord() = 0;

    /// Whether the columns beyond the end of a line are blanks. Otherwise they are absent.
    [[nodiscard]] virtual bool isPadded() const { return false; }

    /// The next line, which must be there.
    std::string_view neededRecord() {
        const std::optional<std::string_view> record = nextRecord();
        if (!record) throw Failure{Status::endOfFile};
        return *record;
    }
};

}  // namespace recio
