// The direct-access binary file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "recio/platform.h"
#include "recio/unit.h"

namespace recio {

/// Records of `recl` bytes, numbered from 1, and nothing else. Nothing is buffered: when a write
/// returns, the record is with the operating system, so records get there in the order written.
class Dirbin final : public Unit {
public:
    Dirbin(std::string_view name, File file, std::size_t recl);

    /// Zero bytes fill the rest of the record.
    template <class... Values>
    void write(std::int64_t record, const Values&... values) {
        writeItems(record, outItems(values...));
    }

    /// Fills the items from the start of the record. Without items, checks that it can be reached.
    template <class... Values>
    void read(std::int64_t record, Values&&... values) {
        readItems(record, inItems(values...));
    }

    /// The number of whole records in the file.
    [[nodiscard]] std::int64_t records() const;

    /// If the file ends before `record`, in a record of which fewer than `needed` bytes are left,
    /// takes those off. Writing `record` would make them up with zeros, and so hide the loss.
    void dropRemnantBefore(std::int64_t record, std::size_t needed);

private:
    void writeItems(std::int64_t record, OutItems items);
    void readItems(std::int64_t record, InItems items);
    void doClose() override { file_.close(); }

    /// Where `record` begins, for a transfer of `size` bytes.
    [[nodiscard]] std::uint64_t offsetOf(std::int64_t record, std::size_t size) const;

    File file_;
    std::vector<char> buffer_;  ///< one record
};

}  // namespace recio
