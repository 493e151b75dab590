/*
 * Checks the terrain store through its return values, the bytes in its files and the messages on
 * the screen. Every test first makes a Desk, which gives a session in an empty or prepared
 * directory, and then a Store on that session. A grid has a key file of four-byte keys and a data
 * file of fixed-length records, and a key's place in the one is its block's place in the other.
 * Most tests use the smallest grid, whose records are 80 bytes long.
 */
#include "terraindb/store.h"

#include <filesystem>

#include "recio/program.h"
#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace testbed {
namespace {

using recio::Status;
using terraindb::Itype;
using terraindb::KeyMode;
using terraindb::Mapblk;
using terraindb::Store;

// Latitude and longitude join into one key: 3415 * 100000 + 11715 = 341511715.
constexpr terraindb::Corner here{3415, 11715};
constexpr terraindb::Corner there{3430, 11715};

// The header says 34 15 and 117 15 wherever the block is stored; the corner passed to the store
// decides the key.
Mapblk blockOf(std::int32_t metres) {
    Mapblk block{{recio::Chars<12>{"label"}, 34, 15, 117, 15, 33, -6, 7}};
    block.mapelev.fill(metres);
    return block;
}

/// The last elevation of a block of the smallest grid; none if it cannot be read.
std::optional<std::int32_t> fetch(Store& store, terraindb::Corner corner) {
    Mapblk block;
    if (store.dbget(block, corner, Itype::min3init) != Status::ok) return std::nullopt;
    return block.mapelev[24];
}

std::string accessError(int key, int status) {
    return "Error in accessing terrain file\r\n" +
           printed("      (%-32s). KEY = %14d  IOSTAT = %4d", "3mininit.dat", key, status);
}

TEST(Store, TheFilesOfEveryGrid) {
    struct Row {
        const char* dataFile;
        const char* keyFile;
        std::size_t elevations;
        std::size_t fill;
    };
    // The fill brings a record to a multiple of 8 bytes: in the last row 12 of label, 14 of header
    // numbers and 2 * 25 of elevations make 76, and 4 more make 80.
    const std::array<Row, 6> rows{{{"15sec.dat", "k15sec.dat", 3600, 6},
                                   {"30sec.dat", "k30sec.dat", 900, 6},
                                   {"1min.dat", "k1min.dat", 225, 4},
                                   {"3min.dat", "k3min.dat", 800, 6},
                                   {"30secinit.dat", "k30secin.dat", 900, 6},
                                   {"3mininit.dat", "k3minin.dat", 25, 4}}};
    Desk desk;
    Store store{*desk};
    int number = 0;
    for (const Row& row : rows) {
        const auto itype = static_cast<Itype>(++number);
        // Elevations are stored in 16 bits, so the added 0x30000 is lost and -999 comes back, from
        // the bytes 19 FC.
        ASSERT_EQ(store.dbput(blockOf(-999 + 0x30000), here, itype), Status::ok);
        EXPECT_EQ(readFile(row.keyFile), bytesOf(341511715));
        EXPECT_EQ(readFile(row.dataFile),
                  "label       " +
                      bytesOf(std::array<std::int16_t, 7>{34, 15, 117, 15, 33, -6, 7}) +
                      repeated("\x19\xFC", row.elevations) + std::string(row.fill, '\0'));
        Mapblk back;
        ASSERT_EQ(store.dbget(back, here, itype), Status::ok);
        EXPECT_EQ(back.maphdr.hval6, -6);
        EXPECT_EQ(back.mapelev[row.elevations - 1], -999);
    }
}

TEST(Store, PutAndUpdateReplaceButAddDoesNot) {
    Desk desk;
    Store store{*desk};
    store.dbput(blockOf(1), here, Itype::min3init);
    store.dbadd(blockOf(2), there, Itype::min3init);
    store.dbadd(blockOf(3), there, Itype::min3init);
    store.dbupd(blockOf(4), here, Itype::min3init);
    store.dbclose();
    EXPECT_EQ(fetch(store, here), 4);
    EXPECT_EQ(fetch(store, there), 2);
    EXPECT_EQ(readFile("k3minin.dat"), bytesOf(341511715, 343011715));
    // The one message comes from the first dbadd, which looked for a key not there yet; dbput adds
    // its key silently.
    EXPECT_EQ(desk.screen(), "key:   343011715 not found");
}

TEST(Store, ABlockInTwoHalves) {
    Desk desk;
    Store store{*desk};
    const Mapblk north = blockOf(1);
    const Mapblk south = blockOf(2);
    store.dbput2(north.maphdr, std::span{north.mapelev}.first<450>(),
                 std::span{south.mapelev}.first<450>(), here, Itype::sec30init);
    EXPECT_EQ(readFile("30secinit.dat").substr(26, 1800),
              repeated(bytesOf(std::int16_t{1}), 450) + repeated(bytesOf(std::int16_t{2}), 450));
}

TEST(Store, AMissingKeyOrAMissingRecordIsReported) {
    Desk desk{{{"3mininit.dat", ""}, {"k3minin.dat", bytesOf(343011715)}}};
    Store store{*desk};
    Mapblk block;
    EXPECT_EQ(store.dbget(block, here, Itype::min3init), Status::badRecordNumber);
    // This key is listed, but the data file is empty, so the read meets the end of the file.
    EXPECT_EQ(store.dbget(block, there, Itype::min3init), Status::endOfFile);
    EXPECT_EQ(desk.screen(), lines({"key:   341511715 not found", accessError(341511715, 6311)}) +
                                 accessError(343011715, -1));

    // The record that is lost stays lost when the file grows past its place.
    store.dbput(blockOf(1), here, Itype::min3init);
    EXPECT_EQ(fetch(store, here), 1);
    // The new block went to second place, bytes 80 to 159; the gap before it must not pass for a
    // block.
    EXPECT_EQ(store.dbget(block, there, Itype::min3init), Status::endOfFile);
}

TEST(Store, ACutBlockStaysLostUntilItIsStoredAgain) {
    // Of a record's 80 bytes the block takes 76, so a cut after those costs nothing.
    for (std::size_t kept = 0; kept <= 80; ++kept) {
        SCOPED_TRACE(kept);
        Desk desk;
        Store store{*desk};
        store.dbput(blockOf(1), here, Itype::min3init);
        store.dbput(blockOf(2), there, Itype::min3init);
        store.dbclose();
        // Leaves the first record whole and `kept` bytes of the second.
        std::filesystem::resize_file("3mininit.dat", 80 + kept);
        Mapblk block;
        const Status expected = kept < 76 ? Status::endOfFile : Status::ok;
        EXPECT_EQ(store.dbget(block, there, Itype::min3init), expected);
        EXPECT_EQ(readFile("3mininit.dat").size(), 80 + kept);

        // The third record starts at byte 160, so writing it grows the file over the cut; a lost
        // block must still read as lost.
        store.dbput(blockOf(3), {3445, 11715}, Itype::min3init);
        EXPECT_EQ(store.dbget(block, there, Itype::min3init), expected);
        store.dbput(blockOf(4), there, Itype::min3init);
        EXPECT_EQ(fetch(store, here), 1);
        EXPECT_EQ(fetch(store, there), 4);
        EXPECT_EQ(fetch(store, {3445, 11715}), 3);
    }
}

TEST(Store, ABlockWhoseHeaderIsAllZeroBytesReadsBack) {
    Desk desk;
    Store store{*desk};
    Mapblk block{{recio::Chars<12>{std::string(12, '\0')}}};
    // The zero header must not make the block pass for a lost one; fetch() returns this last
    // elevation.
    block.mapelev[24] = 5;
    store.dbput(block, here, Itype::min3init);
    EXPECT_EQ(fetch(store, here), 5);
}

TEST(Store, AMissingDataFileStopsTheProgram) {
    Desk desk;
    Store store{*desk};
    EXPECT_THROW(fetch(store, here), recio::FatalStop);
    EXPECT_EQ(desk.screen(), "Error in opening terrain file\r\n" +
                                 printed("      (%-50s).  IOS = 6430", "3mininit.dat"));
    // Trying to open the file must not create it.
    EXPECT_EQ(readFile("3mininit.dat"), absent);
}

TEST(Store, EveryKeyIsFoundAndTheFirstOfTwoEqualOnesWins) {
    std::string keys;
    for (int key = 1; key <= 12000; ++key) keys += bytesOf(key);
    // A second 7 stands in place 12001, and the two odd bytes after it are too few for a key.
    Desk desk{{{"k1min.dat", keys + bytesOf(7) + "\1\2"}}};
    Store store{*desk};
    EXPECT_EQ(store.dbkey(12000, Itype::min1, KeyMode::search), 12000);
    EXPECT_EQ(store.dbkey(7, Itype::min1, KeyMode::searchAndAppend), 7);
    EXPECT_EQ(store.dbkey(-5, Itype::min1, KeyMode::search), 0);
    // An unknown key gives 0 in a plain search; here it is appended in place 12002, over the two
    // odd bytes.
    EXPECT_EQ(store.dbkey(-5, Itype::min1, KeyMode::searchAndAppend), 12002);
    EXPECT_EQ(readFile("k1min.dat"), keys + bytesOf(7, -5));
}

}  // namespace
}  // namespace testbed
