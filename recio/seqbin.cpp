/*
 * Writes and reads records as chains of length-framed blocks on a `Stream`. `state_` ties the two
 * directions together: writing puts the file mark first if needed, and reading, rewinding or
 * closing after a write first puts the end mark. Once a read has met the end, only a rewind allows
 * further transfers. `ItemBytes` lets the block code ignore where one item stops and the next
 * begins.
 */
#include "recio/seqbin.h"

#include <algorithm>
#include <utility>

namespace recio {
namespace {

constexpr unsigned fileMark = 0x4B;
constexpr unsigned blockSize = 0x80;
// Plain lengths go up to 0x80, so this value and the end mark cannot be mistaken for one.
constexpr unsigned continued = 0x81;
constexpr unsigned endMark = 0x82;

void putByte(Stream& stream, std::size_t value) {
    const auto byte = static_cast<char>(value);
    stream.write({&byte, 1});
}

/// The bytes of a list of items as one sequence.
template <class Byte>
class ItemBytes {
public:
    explicit ItemBytes(std::span<const Item<Byte>> items) : items_{items} {}

    /// The next bytes, at most `most` of them; none when all have been taken.
    std::span<Byte> take(std::size_t most) {
        // Skips items without bytes, so that an empty result means the end of the list.
        for (; rest_.empty() && !items_.empty(); items_ = items_.subspan(1)) {
            rest_ = items_.front().bytes();
        }
        // A piece never crosses from one item to the next and may be shorter than asked; callers
        // have to loop.
        const std::span<Byte> taken = rest_.first(std::min(most, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

private:
    std::span<const Item<Byte>> items_;
    std::span<Byte> rest_;
};

/// Takes `count` bytes off the stream, into `target` as long as that has room.
void getBlock(Stream& stream, std::size_t count, ItemBytes<char>& target) {
    while (count > 0) {
        const std::string_view bytes = stream.peek().substr(0, count);
        if (bytes.empty()) throw Failure{Status::damagedFile};
        const std::span<char> room = target.take(bytes.size());
        // Once the items are full, the rest of the block is passed over: of 10 bytes for a 4-byte
        // item, 4 are copied and 6 skipped.
        const std::size_t taken =
            room.empty() ? bytes.size() : bytes.copy(room.data(), room.size());
        stream.take(taken);
        count -= taken;
    }
}

}  // namespace

Seqbin::Seqbin(std::string_view name, File file) : Unit{name}, stream_{std::move(file)} {
    // A new file gets its mark at once, so that closing it unused still leaves both marks.
    if (stream_.file().wasCreated()) beginWriting();
}

void Seqbin::writeItems(OutItems items) {
    during(Operation::write, name(), [&] {
        checkArithmetic();
        beginWriting();
        putRecord(items);
    });
}

std::size_t Seqbin::readItems(InItems items) {
    return during(Operation::read, name(), [&] { return getRecord(items); });
}

void Seqbin::doRewind() {
    // Must precede the rewind, or the end mark would land at the start of the file.
    endWriting();
    stream_.rewind();
    state_ = State::reading;
}

void Seqbin::doClose() {
    endWriting();
    stream_.close();
}

void Seqbin::beginWriting() {
    if (state_ == State::pastEnd) throw Failure{Status::pastEndOfFile};
    if (stream_.position() == 0) putByte(stream_, fileMark);
    state_ = State::writing;
}

void Seqbin::endWriting() {
    if (state_ != State::writing) return;
    // Set before the write: if that fails, a later close does not try the end mark again.
    state_ = State::reading;
    putByte(stream_, endMark);
}

void Seqbin::putRecord(OutItems items) {
    ItemBytes source{items};
    std::size_t left = byteCount(items);
    // Runs at least once, so an empty record becomes one block of length 0. 300 bytes become
    // blocks marked 0x81, 0x81 and 0x2C (44); exactly 128 bytes become a single block marked 0x80.
    do {
        const std::size_t length = left > blockSize ? continued : left;
        putByte(stream_, length);
        for (std::size_t count = std::min<std::size_t>(left, blockSize); count > 0;) {
            const std::span<const char> bytes = source.take(count);
            stream_.write({bytes.data(), bytes.size()});
            count -= bytes.size();
            left -= bytes.size();
        }
        putByte(stream_, length);
    } while (left > 0);
}

unsigned Seqbin::beginRecord() {
    if (state_ == State::pastEnd) throw Failure{Status::pastEndOfFile};
    endWriting();
    // An empty file passes as if the mark were there, and the next line then reports its end.
    if (stream_.position() == 0 && nextByte().value_or(fileMark) != fileMark) {
        throw Failure{Status::damagedFile};
    }
    const unsigned length = nextByte().value_or(endMark);
    if (length == endMark) {
        state_ = State::pastEnd;
        throw Failure{Status::endOfFile};
    }
    return length;
}

std::size_t Seqbin::getRecord(InItems items) {
    ItemBytes target{items};
    std::size_t size = 0;
    for (unsigned length = beginRecord();; length = nextByte().value_or(endMark)) {
        // Also catches an end mark, or the end of the file, where a continued record needs another
        // block.
        if (length > continued) throw Failure{Status::damagedFile};
        const std::size_t count = std::min(length, blockSize);
        getBlock(stream_, count, target);
        size += count;
        if (nextByte() != length) throw Failure{Status::damagedFile};
        if (length != continued) break;
    }
    // Found only after the whole record has been read, so the items may already be partly filled.
    if (size < byteCount(items)) throw Failure{Status::recordLength};
    return size - byteCount(items);
}

std::optional<unsigned> Seqbin::nextByte() {
    const std::string_view bytes = stream_.peek();
    if (bytes.empty()) return std::nullopt;
    stream_.take(1);
    // Through `unsigned char`, since a plain `char` may be negative from 0x80 on.
    return static_cast<unsigned char>(bytes.front());
}

}  // namespace recio
