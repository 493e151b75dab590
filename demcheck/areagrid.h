// The terrain of the area. DEMCHECK2 holds all elevations in whole tenths of a foot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "demcheck/area.h"
#include "demcheck/journal.h"
#include "recio/seqbin.h"
#include "terraindb/mapblk.h"

namespace demcheck {

std::int32_t tenthsOfFoot(std::int32_t metres);

/// Rows are counted from 1 in the north, columns from 1 in the west. A cell's value is the
/// elevation at its centre.
class AreaGrid {
public:
    explicit AreaGrid(const Area& area) : area_{area} {}

    /// Places the elevations of every map of the terrain file that reaches into the area.
    void loadmaps(recio::Seqbin& terrain, const Journal& journal);

    /// Unless the maps gave exactly as many elevations as there are cells, puts every cell that
    /// holds 0 at 5000 feet below sea level, where the contours cannot miss it.
    void fillmiss(const Journal& journal);

    /// The elevation at a point given in rows and columns, between 1 and their number.
    [[nodiscard]] std::int32_t interpel(float prow, float pcol) const;

private:
    /// Where a map lies along one axis, in grid intervals.
    struct Extent {
        std::int64_t high;  ///< its north or west edge
        std::int64_t size;

        [[nodiscard]] bool isOutside(const Span& span) const {
            return span.low >= high || span.high <= high - size;
        }
    };

    void place(const terraindb::Mapblk& block, Extent rows, Extent columns, const Journal& journal);

    static std::size_t indexOf(std::int64_t row, std::int64_t column) {
        return static_cast<std::size_t>((row - 1) * mostCells + column - 1);
    }

    Area area_;
    std::vector<std::int32_t> kgrid_ =
        std::vector<std::int32_t>(std::size_t{mostCells} * mostCells);
    std::int64_t ntotal_ = 0;  ///< elevations placed, some perhaps twice
};

}  // namespace demcheck
