// The temporary terrain files: `seqbin` files with two records for each block, its header and its
// elevations. They do not say which grid they hold, so their reader must be told.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "recio/seqbin.h"
#include "recio/session.h"
#include "terraindb/mapblk.h"

namespace terraindb {

/// One for each of `gridsOfRun`, in that order.
constexpr std::array<std::string_view, 3> tmpfileNames{"TERR1.TMP", "TERR2.TMP", "TERR3.TMP"};

/// The place in `tmpfileNames` of the file for one of `gridsOfRun`.
constexpr std::size_t levelOf(Itype itype) {
    if (itype == Itype::min3) return 2;
    return itype == Itype::min1 ? 1 : 0;
}

/// Writes `values` as one record.
void wrvals(recio::Seqbin& file, std::span<const std::int32_t> values);

void writeBlock(recio::Seqbin& file, const Mapblk& block, Itype itype);

/// Reads a temporary terrain file of one grid, block by block.
class TmpReader {
public:
    TmpReader(recio::Seqbin& file, Itype itype) : file_{file}, itype_{itype} {}

    /// False at the end of the file.
    [[nodiscard]] bool readHeader(Maphdr& maphdr);

    /// A record that is longer or shorter than the grid's fails: it belongs to another grid.
    void readElevations(Mapblk& block);

    /// Passes over the elevations, whatever their number.
    void skipElevations();

    void rewind() { file_.rewind(); }

private:
    recio::Seqbin& file_;
    Itype itype_;
};

/// All three files, open for reading on units 10 to 12.
class Tmpfiles {
public:
    explicit Tmpfiles(recio::Session& session);

    /// For one of `gridsOfRun`.
    [[nodiscard]] TmpReader reader(Itype itype) const { return {*files_[levelOf(itype)], itype}; }

    void close();

private:
    recio::Session& session_;
    std::array<recio::Seqbin*, tmpfileNames.size()> files_{};
};

}  // namespace terraindb
