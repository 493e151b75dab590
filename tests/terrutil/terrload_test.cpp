/*
 * Runs terrload on small map files and checks its prompts, exit status and output. Each map file
 * yields a .dat file of records and a matching k file of keys, which have to stay in step. The
 * failing cases check what is still stored when a read, an open or a write goes wrong.
 */
#include "tests/support/cases.h"

namespace testbed {
namespace {

const std::string prompt = "enter inner terrain data spacing(15 or 30): ";
const std::string stop = "Stop - Program terminated.\r\n";

/// A record of 1min.dat whose first elevation is `first` and whose others are 0.
std::string oneMinuteRecord(const std::array<std::int16_t, 7>& header, std::int16_t first) {
    // Twelve name bytes, 14 header bytes, 2 for the first elevation and 452 zeros make 480, the
    // size expected below for one stored record.
    return " 1min terr  " + bytesOf(header, first) + std::string(452, '\0');
}

TEST(Terrload, Runs) {
    const std::string block = Map{3, 3415, 11830}.line();
    const std::string key = bytesOf(341511830);
    // In the second case the last line gives the same corner as the block, since "3 4" reads as
    // 34, so it replaces that record and adds no key; the empty line stores a zero record under
    // key 0. Writing to /dev/full fails for lack of space, which leaves k1min.dat empty. The file
    // placed inside 1min.dat makes that name a directory, so it cannot be opened as data.
    check("terrload", {{"30sec.ter", ""}, {"1min.ter", ""}, {"3min.ter", ""}},
          {{.name = "the spacing is asked for until it is right; empty files store nothing",
            .typed = "16\n\n/\n30\n",
            .screen = repeated(prompt + " answer must be 15 or 30\r\n", 2) + prompt + stop,
            .files = {{"30sec.dat", absent}, {"k30sec.dat", absent}}},
           {.name = "short and empty lines, blanks, commas, and a corner given twice",
            .given = {{"1min.ter",
                       block + lines({"", "a,b         3 4 15,118,  30  73   1   2-999"})}},
            .typed = "30\n",
            .files = {{"k1min.dat", key + bytesOf(0)},
                      {"1min.dat", oneMinuteRecord({34, 15, 118, 30, 73, 1, 2}, -999) +
                                       oneMinuteRecord({}, 0)}}},
           {.name = "a missing map file",
            .typed = "15\n",
            .status = 1,
            .screen = prompt,
            .errors = errorReport(6430, "OPEN(15sec.ter)")},
           {.name = "the lines before a bad one are stored",
            .given = {{"1min.ter", block + patched(Map{3, 3430, 11830}.line(), 500, "x")}},
            .typed = "30\n",
            .status = 1,
            .errors = errorReport(6101, "READ(1min.ter)"),
            .files = {{"k1min.dat", key}, {"1min.dat", testing::SizeIs(480)}}},
           {.name = "a block that cannot be written gets no key, and the load goes on",
            .given = {{"1min.ter", block}, {"3min.ter", Map{4, 3500, 12000}.line()}},
            .links = {{"1min.dat", "/dev/full"}},
            .typed = "30\n",
            .status = 1,
            .screen = stopsAfter("KEY =      341511830  IOSTAT = 6440"),
            .files = {{"k1min.dat", ""}, {"k3min.dat", bytesOf(350012000)}}},
           {.name = "a data file that cannot be opened",
            .given = {{"1min.ter", block}, {"1min.dat/in-the-way", ""}},
            .typed = "30\n",
            .status = 1,
            .screen = stopsAfter(").  IOS = 6432")}});
}

}  // namespace
}  // namespace testbed
