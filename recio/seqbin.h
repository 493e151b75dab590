// The sequential binary file.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "recio/stream.h"
#include "recio/unit.h"

namespace recio {

/// The byte 0x4B, the records, the byte 0x82. A record is one or more blocks of at most 128 bytes,
/// each between two copies of a length byte; the length 0x81 means 128 bytes and more to come.
class Seqbin final : public Unit {
public:
    Seqbin(std::string_view name, File file);

    template <class... Values>
    void write(const Values&... values) {
        writeItems(outItems(values...));
    }

    /// Fills the items from the start of the next record, which must be long enough, and returns
    /// the number of its bytes that were passed over.
    template <class... Values>
    std::size_t read(Values&&... values) {
        return readItems(inItems(values...));
    }

    /// False at the end of the file.
    template <class... Values>
    [[nodiscard]] bool readOrEnd(Values&&... values) {
        return unlessAtEnd([&] { read(values...); });
    }

private:
    enum class State { reading, writing, pastEnd };

    void writeItems(OutItems items);
    std::size_t readItems(InItems items);

    void doRewind() override;
    void doDropOldRecords() override { beginWriting(); }
    void doClose() override;

    void beginWriting();
    void endWriting();
    void putRecord(OutItems items);

    /// The length byte of a record's first block.
    unsigned beginRecord();
    std::size_t getRecord(InItems items);
    std::optional<unsigned> nextByte();

    Stream stream_;
    State state_ = State::reading;
};

}  // namespace recio
