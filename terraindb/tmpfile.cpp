/*
 * Writes and reads blocks as pairs of unformatted sequential records, header then elevations.
 * After each header that `readHeader` delivers, the caller must call `readElevations` or
 * `skipElevations` once, or the next header read meets elevations.
 */
#include "terraindb/tmpfile.h"

namespace terraindb {
namespace {

int unitOf(std::size_t level) {
    return 10 + static_cast<int>(level);
}

}  // namespace

void wrvals(recio::Seqbin& file, std::span<const std::int32_t> values) {
    file.write(values);
}

void writeBlock(recio::Seqbin& file, const Mapblk& block, Itype itype) {
    withValues(block.maphdr, [&](const auto&... values) { file.write(values...); });
    wrvals(file, elevationsOf(block, itype));
}

bool TmpReader::readHeader(Maphdr& maphdr) {
    return withValues(maphdr, [&](auto&... values) { return file_.readOrEnd(values...); });
}

void TmpReader::readElevations(Mapblk& block) {
    // The result counts what the record holds beyond the grid's elevations; above zero means a
    // larger grid.
    const std::size_t passedOver = file_.read(elevationsOf(block, itype_));
    if (passedOver > 0) {
        throw recio::Failure{recio::Status::recordLength, recio::Operation::read, file_.name()};
    }
}

void TmpReader::skipElevations() {
    // A sequential read moves past the whole record, so one value is enough.
    std::int32_t first = 0;
    file_.read(first);
}

Tmpfiles::Tmpfiles(recio::Session& session) : session_{session} {
    for (std::size_t level = 0; level < files_.size(); ++level) {
        files_[level] =
            &session.openSeqbin(unitOf(level), tmpfileNames[level], recio::Presence::old);
    }
}

void Tmpfiles::close() {
    for (std::size_t level = 0; level < files_.size(); ++level) session_.close(unitOf(level));
}

}  // namespace terraindb
