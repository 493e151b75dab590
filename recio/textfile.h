// Text records in a file, and in a character variable.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "recio/stream.h"
#include "recio/unit.h"

namespace recio {

/// One line per record, ending in CR LF. A carriage control character is data like any other.
class TextFile final : public TextUnit {
public:
    TextFile(std::string_view name, File file);

    void putRecord(OutRecord& record, LineEnd end) override;
    std::optional<std::string_view> nextRecord() override;

private:
    void doRewind() override;
    void doDropOldRecords() override;
    void doClose() override { stream_.close(); }
    void doFlush() override { stream_.flush(); }

    Stream stream_;
    LineReader lines_{stream_};
    bool atEnd_ = false;
};

/// A character variable as a file of one record, for one transfer.
class InternalRecord final : public TextUnit {
public:
    explicit InternalRecord(std::span<char> variable) : TextUnit{"internal"}, variable_{variable} {}

    void putRecord(OutRecord& record, LineEnd end) override;
    std::optional<std::string_view> nextRecord() override;
    [[nodiscard]] bool isPadded() const override { return true; }

private:
    std::span<char> variable_;
    bool used_ = false;
};

}  // namespace recio
