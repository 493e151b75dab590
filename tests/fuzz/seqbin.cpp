// A byte that chooses the grid, and a temporary terrain file. It is read to its end twice, and both
// readings must come to the same end.

#include <cstdlib>

#include "terraindb/tmpfile.h"
#include "tests/support/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto itype = static_cast<terraindb::Itype>(1 + data[0] % terraindb::grids.size());
    const bool skips = data[0] >= 128;
    testbed::Desk desk{{{"f", std::string(data + 1, data + size)}}};
    terraindb::TmpReader file{desk->openSeqbin(1, "f", recio::Presence::old), itype};
    const auto readAll = [&] {
        for (terraindb::Mapblk block; file.readHeader(block.maphdr);) {
            skips ? file.skipElevations() : file.readElevations(block);
        }
    };
    const int first = testbed::statusOf(readAll);
    file.rewind();
    if (testbed::statusOf(readAll) != first) std::abort();
    return 0;
}
