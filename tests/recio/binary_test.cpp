/*
 * Pins down the bytes of the two binary file kinds and the status codes of their failures.
 * Sequential files frame their records with length bytes between a leading K and a closing 0x82,
 * while direct files are bare records of one fixed length, found by multiplication. The tests
 * write through a unit and look at the file, or plant a file and read it back.
 */
#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace testbed {
namespace {

using recio::Presence;
using namespace std::string_literals;

TEST(Seqbin, RecordsAreCutIntoBlocks) {
    Desk desk{{{"f", repeated("older and longer", 99)}}};
    recio::Seqbin& file = desk->openSeqbin(1, "f", Presence::unknown);
    const std::string full(128, 'x');
    file.write();
    file.write(std::int16_t{0x6261}, "c");
    file.write(full);
    file.write(full.substr(1), "xy");
    desk->close(1);
    // A length byte stands on both sides of a block of up to 128 bytes, and 0x81 marks a full
    // block whose record goes on. The last record has 127 + 2 = 129 bytes, hence one full block
    // and a block of one.
    EXPECT_EQ(readFile("f"), "K\0\0"s + "\3abc\3" + "\x80" + full + "\x80" + "\x81" + full +
                                 "\x81" + "\1y\1" + "\x82");
}

TEST(Seqbin, ClosingWithoutARecord) {
    Desk desk{{{"kept", "old"}, {"emptied", "old"}}};
    desk->openSeqbin(1, "created", Presence::unknown);
    desk->openSeqbin(2, "kept", Presence::unknown);
    desk->openSeqbin(3, "emptied", Presence::unknown);
    desk->closeOutput(3);
    EXPECT_TRUE(desk->closeAll().empty());
    EXPECT_EQ(readFile("created"), "K\x82");
    // Opening alone changes nothing in an existing file; closeOutput on unit 3 is what empties
    // one.
    EXPECT_EQ(readFile("kept"), "old");
    EXPECT_EQ(readFile("emptied"), "K\x82");
}

TEST(Seqbin, PartialReadsTheEndAndRewinding) {
    Desk desk{{{"f", seqbin({"abcd" + repeated("-", 300), "ef"})}}};
    recio::Seqbin& file = desk->openSeqbin(1, "f", Presence::old);
    recio::Chars<4> text;
    EXPECT_EQ(file.read(text), 300U);
    EXPECT_EQ(statusOf([&] { file.read(text); }), 6508);
    // The short record still delivered its two bytes before the failure, over the first half of
    // "abcd".
    EXPECT_EQ(text.view(), "efcd");
    EXPECT_FALSE(file.readOrEnd(text));
    EXPECT_EQ(statusOf([&] { file.read(text); }), 6405);
    EXPECT_EQ(statusOf([&] { file.write(text); }), 6405);

    file.rewind();
    file.read(text);
    // Writing after the first record discards what followed it, here "ef".
    file.write("new");
    file.rewind();
    EXPECT_EQ(readFile("f"), seqbin({"abcd" + repeated("-", 300), "new"}));
}

TEST(Seqbin, DamageIsFoundWhereverTheFileIsCutOrPatched) {
    const std::string whole = seqbin({repeated("x", 130)});
    const auto firstRead = [](const std::string& contents) {
        Desk desk{{{"f", contents}}};
        return statusOf([&] { desk->openSeqbin(1, "f", Presence::old).read(); });
    };
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Without even a first length byte the file counts as ended, and a missing end mark alone
        // does no harm to the first record.
        const int expected = size <= 1 ? -1 : size == whole.size() - 1 ? 0 : 6419;
        EXPECT_EQ(firstRead(whole.substr(0, size)), expected) << size;
    }
    // These are the K and the length bytes before and after both blocks: 1 + 128 + 1 puts the
    // first closing one at 130.
    for (const std::size_t offset : {0U, 1U, 130U, 131U, 134U}) {
        EXPECT_EQ(firstRead(patched(whole, offset, "\x83")), 6419) << offset;
    }
}

TEST(Dirbin, RecordsHaveTheirPlaceAndAreFilledWithZeros) {
    Desk desk{{{"f", "111111222222333"}}};
    recio::Dirbin& file = desk->openDirbin(1, "f", Presence::unknown, 6);
    file.write(1, "ab", std::int16_t{0x6463});
    EXPECT_EQ(readFile("f"), "abcd\0\0"s + "222222333");
    // Only complete records count, although the three bytes of the third can still be read.
    EXPECT_EQ(file.records(), 2);

    recio::Chars<3> three;
    recio::Chars<4> four;
    file.read(3, three);
    EXPECT_EQ(three.view(), "333");
    EXPECT_EQ(statusOf([&] { file.read(3); }), 0);
    EXPECT_EQ(statusOf([&] { file.read(3, four); }), -1);
    EXPECT_EQ(statusOf([&] { file.read(4); }), -1);
    // Three and four bytes exceed the record length of six, which is a different failure from
    // running off the file.
    EXPECT_EQ(statusOf([&] { file.read(1, three, four); }), 6508);
    EXPECT_EQ(statusOf([&] { file.read(0); }), 6311);
    EXPECT_EQ(statusOf([&] { file.write(-1, three); }), 6311);

    // Record 2^31 + 1 starts at a multiple of 2^32 bytes.
    EXPECT_EQ(statusOf([&] { file.read((std::int64_t{1} << 31) + 1, three); }), -1);
}

}  // namespace
}  // namespace testbed
