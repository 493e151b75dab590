#include "recio/dirbin.h"

#include <algorithm>
#include <utility>

namespace recio {

Dirbin::Dirbin(std::string_view name, File file, std::size_t recl)
    : Unit{name}, file_{std::move(file)}, buffer_(recl) {
    if (recl == 0) throw Failure{Status::badRecordLength};
}

std::int64_t Dirbin::records() const {
    return during(Operation::read, name(),
                  [&] { return static_cast<std::int64_t>(file_.size() / buffer_.size()); });
}

void Dirbin::dropRemnantBefore(std::int64_t record, std::size_t needed) {
    during(Operation::write, name(), [&] {
        const std::uint64_t size = file_.size();
        const std::uint64_t remnant = size % buffer_.size();
        if (remnant > 0 && remnant < needed && size < offsetOf(record, needed)) {
            file_.cutAt(size - remnant);
        }
    });
}

void Dirbin::writeItems(std::int64_t record, OutItems items) {
    during(Operation::write, name(), [&] {
        checkArithmetic();
        const std::uint64_t offset = offsetOf(record, byteCount(items));
        auto next = buffer_.begin();
        for (const OutItem& item : items) next = std::ranges::copy(item.bytes(), next).out;
        std::fill(next, buffer_.end(), 0);
        file_.writeAt(offset, {buffer_.data(), buffer_.size()});
    });
}

void Dirbin::readItems(std::int64_t record, InItems items) {
    during(Operation::read, name(), [&] {
        const std::uint64_t offset = offsetOf(record, byteCount(items));
        std::span<char> bytes =
            std::span{buffer_}.first(std::max<std::size_t>(byteCount(items), 1));
        if (file_.readAt(offset, bytes) < bytes.size()) throw Failure{Status::endOfFile};
        for (const InItem& item : items) {
            std::ranges::copy(bytes.first(item.bytes().size()), item.data);
            bytes = bytes.subspan(item.bytes().size());
        }
    });
}

std::uint64_t Dirbin::offsetOf(std::int64_t record, std::size_t size) const {
    if (record < 1) throw Failure{Status::badRecordNumber};
    if (size > buffer_.size()) throw Failure{Status::recordLength};
    return static_cast<std::uint64_t>(record - 1) * buffer_.size();
}

}  // namespace recio
