/*
 * Checks the text that values turn into, by layout and in free format, and the codes of failing
 * layouts and items. records writes one statement to an empty unit and returns the lines it
 * produced; checkEdits runs that over tables of one value and one expected field. Floating-point
 * exception flags are shared by the whole process and make a write fail, so the test that raises
 * one has to clear it again.
 */
#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

#include "recio/textfile.h"
#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace testbed {
namespace {

using recio::Layout;
using Records = std::vector<std::string>;

template <class... Values>
Records records(const std::string& layout, const Values&... values) {
    Lines unit;
    unit.write(Layout{layout}, values...);
    return unit.written();
}

template <class Value>
struct Edit {
    const char* descriptors;
    Value value;
    const char* field;
};

template <class Value>
void checkEdits(const std::vector<Edit<Value>>& edits) {
    for (const auto& [descriptors, value, field] : edits) {
        // Comparing the whole list of records also catches a stray extra line, which a comparison
        // of the field alone would miss.
        EXPECT_EQ(records(printed("(%s)", descriptors), value), Records{field}) << descriptors;
    }
}

TEST(Output, Integers) {
    // A value that doesn't fit fills its field with asterisks, and the minus sign needs a column
    // too. The digits after the point are a minimum: I5.3 pads -5 to -005, and I3.0 leaves a zero
    // blank. A4 puts out the bytes of the integer from the lowest up.
    checkEdits<std::int32_t>({{"I4", -12, " -12"},
                              {"I3", 6311, "***"},
                              {"I3", -100, "***"},
                              {"I2.2", 0, "00"},
                              {"I5.3", -5, " -005"},
                              {"I3.0", 0, "   "},
                              {"I11", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
                              {"SP,I4", 7, "  +7"},
                              {"SP,SS,I4", 7, "   7"},
                              {"Z4", 255, "  FF"},
                              {"A4", 0x44434241, "ABCD"}});
    // Z shows the two's complement in the width of the type: 65536 - 999 = 64537, which is FC19.
    checkEdits<std::int16_t>({{"I6", -999, "  -999"}, {"Z5", -999, " FC19"}});
    checkEdits<bool>({{"L3", true, "  T"}});
}

TEST(Output, FixedReals) {
    // Halves round away from zero, judged on the stored value: 2.675F lies just below 2.675 and
    // gives 2.67. A float yields seven digits and then zeros, so 123456.789F ends in .80. There is
    // no zero before the point unless the field would otherwise have no digit. A negative value
    // that rounds to zero keeps its sign at -0.004 but not at -0.0004.
    checkEdits<float>({{"F5.2", 0.5F, "  .50"},
                       {"F5.2", 0.125F, "  .13"},
                       {"F5.2", -0.125F, " -.13"},
                       {"F5.2", 2.675F, " 2.67"},
                       {"F5.2", 0.0F, "  .00"},
                       {"F5.2", -0.0F, "  .00"},
                       {"F5.2", 0.006F, "  .01"},
                       {"F5.2", -0.004F, " -.00"},
                       {"F5.2", -0.0004F, "  .00"},
                       {"F5.2", 99.994F, "99.99"},
                       {"F5.2", 99.996F, "*****"},
                       {"F3.2", -0.25F, "***"},
                       {"F6.0", 0.3F, "    0."},
                       {"F6.0", 0.7F, "    1."},
                       {"F10.2", 123456.789F, " 123456.80"},
                       {"F9.3", 79354.123F, "79354.130"},
                       {"F24.1", 1.0E20F, " 100000000000000000000.0"},
                       {"F12.10", 1.5E-8F, " .0000000150"},
                       {"2P,F7.1", 1.234F, "  123.4"}});
    checkEdits<double>(
        {{"F16.5", 123456.789, "    123456.78900"}, {"F10.5", 166.7F, " 166.70000"}});
}

// Floats of everyday size take a short way to their digits; doubles never do.
TEST(Output, FloatsAndDoublesAgreeUpToSevenDigits) {
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937 random{1};
    std::uniform_real_distribution<float> exponent{-7, 4};
    for (int i = 0; i < 20000; ++i) {
        const float value = std::pow(10.0F, exponent(random)) * (i % 2 == 0 ? 1.0F : -1.0F);
        // Below 10000, F9.2 needs at most six digits and E14.7 shows seven, so neither layout
        // reaches the digits where the two types are meant to differ.
        ASSERT_EQ(records("(F9.2,E14.7)", value, value),
                  records("(F9.2,E14.7)", double{value}, double{value}));
    }
}

TEST(Output, ExponentForms) {
    // Rounding may carry into the exponent: 0.999 becomes .10E+01. With 1P one digit moves before
    // the point and three still follow it; with -1P a zero takes one of the four places. G prints
    // 12.3456 in fixed form with four blanks where the exponent would be, but 9999.6 rounds to
    // 10000, too big for four digits, and gets the exponent form.
    checkEdits<float>({{"E11.4", 1234.56F, "  .1235E+04"},
                       {"D11.4", -0.001234F, " -.1234D-02"},
                       {"E9.2", 0.0F, "  .00E+00"},
                       {"E9.2", 0.999F, "  .10E+01"},
                       {"1P,E11.3", 1234.56F, "  1.235E+03"},
                       {"-1P,E11.4", 1234.56F, "  .0123E+05"},
                       {"E6.2", 1.0F, "******"},
                       {"G11.4", 12.3456F, "  12.35    "},
                       {"G11.4", 9999.6F, "  .1000E+05"},
                       {"G11.4", 0.05F, "  .5000E-01"}});
    // A three-digit exponent takes the place of the letter E.
    checkEdits<double>({{"E10.3", 1.0E200, "  .100+201"}});
}

TEST(Output, TextAndPositions) {
    // Text too long for its field keeps the left end, the opposite of input. Moving back never
    // erases: in the last row only column 3 is left unwritten and becomes a blank.
    checkEdits<std::string_view>({{"A6", "TERR1.TMP", "TERR1."},
                                  {"A12", "TERR1.TMP", "   TERR1.TMP"},
                                  {"'it''s ',a,2x", "so", "it's so  "},
                                  {"T5,A,T2,'x',TR1,'y',TL9,'z'", "end", "zx yend"}});
}

TEST(Output, GroupsReversionAndTheEndOfTheItems) {
    const std::array<std::int32_t, 5> five{1, 2, 3, 4, 5};
    // When the layout runs out before the items, a new record starts at the last group of the
    // outer level, including its repeat count, or at the beginning if there is none. Text after
    // the last item is still written up to the next descriptor that needs one, hence "ab5b"; a
    // colon stops it earlier. Blanks inside the layout don't matter, so "9 07i2" means 907 times
    // I2.
    EXPECT_EQ(records("(2I2)", five), (Records{" 1 2", " 3 4", " 5"}));
    EXPECT_EQ(records("('h',I2,2(1X,I1),'.')", five), (Records{"h 1 2 3.", " 4 5."}));
    EXPECT_EQ(records("(2('a',2('b',I1)))", five), (Records{"ab1b2ab3b4", "ab5b"}));
    EXPECT_EQ(records("(I1,:,',',I1)", five), (Records{"1,2", "3,4", "5"}));
    EXPECT_EQ(records("(/,I1,' s.',/,I1,'never')", 1), (Records{"", "1 s.", ""}));
    EXPECT_EQ(records("( 3a4 , 9 07i2 )", "a", "b", "c", 7), Records{"   a   b   c 7"});
}

TEST(Output, LayoutsThatCannotBeCompiled) {
    const std::vector<std::pair<std::string, int>> layouts{{"I4)", 6980},
                                                           {"(I4", 6981},
                                                           {"('a)", 6982},
                                                           {"(Q)", 6983},
                                                           {"(I)", 6984},
                                                           {"(F5)", 6985},
                                                           {"(0I4)", 6986},
                                                           {"(I99999)", 6987},
                                                           {"(2:)", 6988},
                                                           {"(-I4)", 6989},
                                                           {repeated("(", 99), 6990},
                                                           {"(999(999(1X)))", 6991},
                                                           {"(I4)x", 6992}};
    for (const auto& row : layouts) {
        // Layouts are compiled on construction, so these fail before a unit or an item is
        // involved.
        EXPECT_EQ(statusOf([&] { Layout{row.first}; }), row.second) << row.first;
    }
}

TEST(Output, ItemsThatDoNotFitTheirDescriptors) {
    EXPECT_EQ(statusOf([] { records("(I4)", "text"); }), 6205);
    EXPECT_EQ(statusOf([] { records("(I4)", 1.0F); }), 6206);
    EXPECT_EQ(statusOf([] { records("(F4.1)", 1); }), 6207);
    // The second item sends the layout back to a group that can't take any item; without this
    // failure it would repeat forever.
    EXPECT_EQ(statusOf([] { records("(I1,('x'))", 1, 2); }), 6221);
}

TEST(Output, NothingIsWrittenAfterAFloatingPointFailure) {
    EXPECT_EQ(statusOf([] { records("(F9.1)", std::numeric_limits<float>::infinity()); }), 6801);
    std::feraiseexcept(FE_DIVBYZERO);
    // The integer itself is harmless: the pending flag from the line above is enough to refuse the
    // write.
    EXPECT_EQ(statusOf([] { records("(I1)", 1); }), 6802);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Output, FreeFormat) {
    Lines unit;
    unit.writeList("key: ", 341511715, " not found");
    unit.writeList("kel,kelev", 5, -7);
    unit.writeList(1.5F, 0.5F, true);
    unit.writeList(std::array<std::int32_t, 7>{1, 2, 3, 4, 5, 6, 7});
    unit.writeList(repeated("x", 68), 1);
    unit.writeList(repeated("x", 81));
    // Integers take 11 columns after text, and 12 at the start of a record or after another
    // number. Text may fill column 80 and continues in the next record, but a number is moved as a
    // whole: 1 + 68 + 11 = 80 is already too long.
    EXPECT_EQ(
        unit.written(),
        (Records{" key:   341511715 not found", " kel,kelev          5          -7",
                 "        1.500000    5.000000E-01 T",
                 printed("%12d%12d%12d%12d%12d%12d", 1, 2, 3, 4, 5, 6), printed("%12d", 7),
                 " " + repeated("x", 68), printed("%12d", 1), " " + repeated("x", 79), " xx"}));
}

TEST(Output, IntoACharacterVariable) {
    recio::Chars<12> text{"############"};
    recio::InternalRecord{text.span()}.write(Layout{"(A,I4,A)"}, "(", 907, "i4)");
    // The rest of the variable is blanked, so nothing of its old contents remains.
    EXPECT_EQ(text.view(), "( 907i4)    ");
    EXPECT_EQ(statusOf([&] { recio::InternalRecord{text.span()}.write(Layout{"(I13)"}, 1); }),
              6600);
}

}  // namespace
}  // namespace testbed
