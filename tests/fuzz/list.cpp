// A line of letters for the items, and the lines to read them from in free format. What has been
// read is written again, on lines of at most 80 characters.

#include <cstdlib>

#include "tests/fuzz/input.h"
#include "tests/support/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = testbed::splitLines(data, size);
    testbed::Variables variables;
    testbed::Lines unit{{lines.begin() + 1, lines.end()}};
    testbed::statusOf([&] { unit.readListItems(variables.chosenBy<char>(lines[0])); });
    unit.writeListItems(variables.chosenBy<const char>(lines[0]));
    for (const std::string& line : unit.written()) {
        if (line.size() > 80) std::abort();
    }
    return 0;
}
