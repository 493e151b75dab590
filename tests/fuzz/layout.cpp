// A layout, a line of letters for the items, and the lines to read them from. What has been read is
// written again by the same layout.

#include <cfenv>

#include "tests/fuzz/input.h"
#include "tests/support/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = testbed::splitLines(data, size);
    if (lines.size() < 3) return 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    testbed::statusOf([&] {
        const recio::Layout layout{lines[0]};
        testbed::Variables variables;
        testbed::Lines unit{{lines.begin() + 2, lines.end()}};
        testbed::statusOf([&] { unit.readItems(layout, variables.chosenBy<char>(lines[1])); });
        unit.writeItems(layout, variables.chosenBy<const char>(lines[1]));
    });
    return 0;
}
