/*
 * Checks how text turns into values, by layout and in free format. Most tests are tables: a row
 * gives descriptors, a line, the expected value and the expected status, and checkFields reads it
 * through a fresh unit so that no position or failure carries over. Values are compared after
 * failures too, which fixes what a failed read leaves behind. The remaining tests read several
 * items or lines in sequence, where the position left by one read decides what the next one gets.
 */
#include <cmath>

#include "recio/textfile.h"
#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace testbed {
namespace {

using recio::Blanks;
using recio::Layout;
using Three = std::array<std::int32_t, 3>;

template <class Value>
struct Field {
    const char* descriptors;
    const char* line;
    Value value;
    int status = 0;
};

template <class Value>
void checkFields(Blanks blanks, const std::vector<Field<Value>>& fields) {
    for (const Field<Value>& field : fields) {
        SCOPED_TRACE(printed("%s on \"%s\"", field.descriptors, field.line));
        Lines unit{{field.line}};
        unit.setBlanks(blanks);
        // Starting from zero makes the comparison below meaningful for failing rows: the item that
        // failed has to be left untouched or zero.
        Value value{};
        EXPECT_EQ(statusOf([&] { unit.read(Layout{printed("(%s)", field.descriptors)}, value); }),
                  field.status);
        EXPECT_EQ(value, field.value);
    }
}

TEST(Input, Integers) {
    // Blanks vanish wherever they stand, so "3 4 " is 34, and a field with no digits is 0. A
    // number before # is the base, with 16 when it is left out; 8#19 fails on the digit 9 and 37#1
    // on the base. The smallest value is written as a subtraction because 2147483648 doesn't fit
    // an int literal. Quoted text in a layout is an error on input.
    checkFields<std::int32_t>(Blanks::ignored, {{"I4", "3 4 ", 34},
                                                {"I4", " -12", -12},
                                                {"I4", "+\t12", 12},
                                                {"I4", "   -", 0},
                                                {"I4", "", 0},
                                                {"I5", "00-12", -12},
                                                {"BZ,I4", "12  ", 1200},
                                                {"I6", "2#1010", 10},
                                                {"I4", "-#fF", -255},
                                                {"Z2", "1f", 31},
                                                {"I11", "-2147483648", -2147483647 - 1},
                                                {"I11", "2147483648", 0, 6100},
                                                {"I30", "99999999999999999999999", 0, 6100},
                                                {"I4", " 2.5", 0, 6101},
                                                {"I4", "8#19", 0, 6101},
                                                {"I4", "37#1", 0, 6101},
                                                {"'a',I4", "a1", 0, 6509}});
    // Blanks after the first digit count as zeros, those before it don't. A line that ends early
    // adds none: "12" read with I4 stays 12, whereas "12  " gives 1200.
    checkFields<std::int32_t>(Blanks::zeros, {{"I4", "  12", 12},
                                              {"I4", "12  ", 1200},
                                              {"I4", " 1 2", 102},
                                              {"I4", "12", 12},
                                              {"Z3", "1E ", 0x1E0},
                                              {"BN,I4", "12  ", 12}});
    checkFields<std::int16_t>(Blanks::ignored,
                              {{"I6", "-32768", -32768}, {"I6", " 32768", 0, 6100}});
    checkFields<std::int8_t>(Blanks::ignored, {{"I4", " 128", 0, 6100}});
    checkFields<bool>(Blanks::ignored, {{"L6", ".true.", true}, {"L1", "x", false, 6110}});
}

TEST(Input, Reals) {
    // Without a point in the field, the descriptor supplies one: 1234 with F4.2 is 12.34. A
    // written point overrides it. The scale factor 2P divides by 100, so 123.4 becomes 1.234, but
    // it has no effect on a field with an exponent. Too small a number quietly becomes 0, while
    // one too large for the type fails with 6104.
    checkFields<float>(Blanks::ignored, {{"F4.2", "1234", 12.34F},
                                         {"F4.2", "1 5 ", 0.15F},
                                         {"F4.2", "1.5 ", 1.5F},
                                         {"F8.3", "79354123", 79354.123F},
                                         {"F6.2", " 1.5+3", 1500.0F},
                                         {"F6.2", " 15d-1", 0.015F},
                                         {"F6.2", "   0E5", 0.0F},
                                         {"F6.2", "", 0.0F},
                                         {"F6.2", "    -.", 0.0F},
                                         {"2P,F6.1", "  1234", 1.234F},
                                         {"2P,E6.1", "  1.E1", 10.0F},
                                         {"F9.0", "1E-99", 0.0F},
                                         {"F9.0", "3.5E38", 0.0F, 6104},
                                         {"F30.0", "1E99999999999999999999", 0.0F, 6104},
                                         {"F4.2", "1.2.", 0.0F, 6103},
                                         {"F4.2", "  1E", 0.0F, 6103},
                                         {"F4.2", "  E1", 0.0F, 6103}});
    // Blanks in the exponent are zeros as well: "E 1 " reads as 010, which gives 1.0E10.
    checkFields<float>(Blanks::zeros, {{"F4.2", "1 5 ", 10.5F},
                                       {"F3.0", "34 ", 340.0F},
                                       {"F5.2", "15.2 ", 15.2F},
                                       {"F6.0", "1.E 1 ", 1.0E10F}});
    checkFields<double>(Blanks::ignored, {{"D9.1", "1.1D100", 1.1E100}});
}

TEST(Input, PositionsCommasAndLines) {
    // A comma cuts a numeric field short; one right after a full field makes the next field empty,
    // hence 12, 0, 34. T may go beyond the line and the distance counts: T9,TL7 lands on column 2.
    // X stops at the end instead, so I1,9X,TL2 goes from column 5 back to 3. Fields and X beyond
    // the end don't move the position, which is why T9,I2,1X,TL7 also reaches column 2.
    checkFields<Three>(Blanks::zeros, {{"3I4", "1,2", {1, 2, 0}},
                                       {"3I2", "12,34", {12, 0, 34}},
                                       {"I1,9X,2I1", "123", {1, 0, 0}},
                                       {"T3,I1,TL2,I1,TR1,I1", "1234", {3, 2, 4}},
                                       {"T9,TL7,I2,TR6,TL9,2I1", "1234", {23, 1, 2}},
                                       {"I1,9X,TL2,2I1", "1234", {1, 3, 4}},
                                       {"T9,I2,1X,TL7,2I1", "1234", {0, 2, 3}},
                                       {"3I1", "1x3", {1, 0, 0}, 6101},
                                       {"2I1", "123", {1, 2, 0}, -1}});
    Lines unit{{"12 rest", "3", "45"}};
    Three values{};
    // The slash moves on to the line "3", and the end of the read drops it, so the next read
    // starts at "45".
    unit.read(Layout{"(I2,/)"}, values[0]);
    unit.read(Layout{"(2I1)"}, values[1], values[2]);
    EXPECT_EQ(values, (Three{12, 4, 5}));
}

TEST(Input, Text) {
    Lines unit{{"a,cdefgXhello"}};
    recio::Chars<3> last;
    recio::Chars<4> first;
    std::int32_t word = 0;
    recio::Chars<8> cut{"########"};
    // A field wider than its variable keeps the rightmost characters, a narrower one is padded
    // with blanks on the right. The comma is plain text to A, and A without a width takes the size
    // of the variable.
    unit.read(Layout{"(A5,A2,A1,A)"}, last, first, word, cut);
    EXPECT_EQ(last.view(), "cde");
    EXPECT_EQ(first.view(), "fg  ");
    EXPECT_EQ(bytesOf(word), "X   ");
    EXPECT_EQ(cut.view(), "hello   ");
}

TEST(Input, BeyondACharacterVariableAreBlanks) {
    recio::Chars<2> text{"12"};
    std::int32_t value = 0;
    recio::InternalRecord{text.span()}.read(Layout{"(BZ,I4)"}, value);
    EXPECT_EQ(value, 1200);
    // Unlike in a line of a file, X counts in full past the end here: column 5 + 3 - 6 = 2, the
    // digit 2.
    recio::InternalRecord{text.span()}.read(Layout{"(I4,3X,TL6,I1)"}, value, value);
    EXPECT_EQ(value, 2);
}

TEST(Input, FreeFormatNumbers) {
    struct Row {
        std::vector<std::string> lines;
        Three values;
        int status = 0;
    };
    // The nines show which items were left alone: by empty places between commas, by a bare repeat
    // count such as 2*, by a slash, which ends the read successfully, and by failures. A line end
    // counts as a blank, so {"1", "", ",2,"} has one separator between 1 and 2.
    for (const Row& row : std::vector<Row>{{{"1 , 2\t3 4"}, {1, 2, 3}},
                                           {{"", "1", "", ",2,", "3"}, {1, 2, 3}},
                                           {{"1 2/ 3"}, {1, 2, 9}},
                                           {{",,3"}, {9, 9, 3}},
                                           {{"1,", ",3"}, {1, 9, 3}},
                                           {{"3*7"}, {7, 7, 7}},
                                           {{"2*,5"}, {9, 9, 5}},
                                           {{"1 2"}, {1, 2, 9}, -1},
                                           {{"1 abc"}, {1, 9, 9}, 6101},
                                           {{"2.5"}, {9, 9, 9}, 6101},
                                           {{"'1'"}, {9, 9, 9}, 6101},
                                           {{"0*1"}, {9, 9, 9}, 6502},
                                           {{"2*3*4"}, {9, 9, 9}, 6503}}) {
        SCOPED_TRACE(testing::PrintToString(row.lines));
        Lines unit{row.lines};
        Three values{9, 9, 9};
        EXPECT_EQ(statusOf([&] { unit.readList(values); }), row.status);
        EXPECT_EQ(values, row.values);
    }
}

TEST(Input, FreeFormatTextAndTheRestOfTheLine) {
    Lines unit{{"2*'it''s, ", "so' 25 discarded", "plain"}};
    std::array<recio::Chars<9>, 2> texts;
    float real = 0;
    // Quoted text runs on over the line end with nothing inserted, and a doubled quote stands for
    // one. The repeat count fills both texts.
    unit.readList(texts, real);
    EXPECT_EQ(texts[0].view(), "it's, so ");
    EXPECT_EQ(texts[1].view(), "it's, so ");
    EXPECT_EQ(real, 25.0F);
    // The previous read dropped the rest of its line, so this one meets "plain", which fails for
    // lack of quotes.
    EXPECT_EQ(statusOf([&] { unit.readList(texts); }), 6505);
}

}  // namespace
}  // namespace testbed
