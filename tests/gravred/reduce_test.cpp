/*
 * Checks the reduction of a single station and the fixed-column text around it. Gravity, latitude
 * and density rules are compared with a formula or with simple ratios, while header, station line,
 * file names and date are compared character by character. No program is run here; the functions
 * are called directly.
 */
#include <cmath>

#include "gravred/reduce/gravcor.h"
#include "gravred/reduce/outnames.h"
#include "gravred/reduce/report.h"
#include "tests/support/cases.h"
#include "tests/support/units.h"

namespace gravred {
namespace {

using namespace testbed;

TEST(Gravcor, NormalGravityIsThatOfTheReferenceSystem) {
    for (int degrees = 0; degrees <= 90; ++degrees) {
        const double sin2 = std::pow(std::sin(degrees * std::acos(-1.0) / 180), 2);
        // gtheo is held without its first 900000 mGal. A float near 978031 moves in steps of
        // 0.0625, more than the tolerance, but near 78031 in steps of 0.0078.
        const double exact = 978031.846 * (1 + 5.278895E-3 * sin2 + 2.3462E-5 * sin2 * sin2);
        EXPECT_NEAR(gravcor(static_cast<float>(degrees), 0).gtheo, exact - 900000, 0.02) << degrees;
    }
}

TEST(Reduce, MinutesAreAddedToSignedDegreesAndDensityScalesTheCorrections) {
    // The latitude is -34 + 15/60 = -33.75 degrees, not -34.25; its sign drops out of normal
    // gravity. The height of 30480 cm is 1000 feet, and 1.335 is half of 2.67, so each correction
    // is halved.
    const Starec south{.slatd = -34, .slatm = 15, .selev = 30480, .shand = 1, .souter = 2};
    const Reduction reduction = reduce(south, Elunit::centimetres, densitiesOf(1.335F, 0));
    EXPECT_EQ(reduction.gtheo, gravcor(33.75F, 0).gtheo);
    EXPECT_NEAR(reduction.bougd1, -34.11 / 2, 0.003);
    EXPECT_NEAR(reduction.curvd1, -0.41 / 2, 0.003);
    EXPECT_EQ(std::tuple(reduction.handd1, reduction.outerd1, reduction.terrd1),
              std::tuple(0.5F, 1, 1.5F));
    // At density 0 no correction is left, and the Bouguer anomaly is the free-air anomaly.
    EXPECT_EQ(reduction.cba2, reduction.faa);
}

TEST(Header, Resolution) {
    const std::map<std::string, Gres> fields{
        {"0.01", Gres::hundredths}, {"  10", Gres::hundredths},  {"0.02", Gres::hundredths},
        {"", Gres::hundredths},     {".001", Gres::thousandths}, {"1   ", Gres::thousandths}};
    for (const auto& [field, gres] : fields) {
        EXPECT_EQ(Header{.hdr3 = Hdr3{padded("", 28) + field}}.gres(), gres) << field;
    }
}

TEST(Header, ZoneNote) {
    // Only the listed distances have letters; 1.0 leaves both ranges blank.
    const std::map<float, std::string> notes{
        {0.0F, "itc=   #otc=a-x"},  {0.39F, "itc=a-e#otc=f-x"},  {0.895F, "itc=a-f#otc=g-x"},
        {1.53F, "itc=a-g#otc=h-x"}, {2.615F, "itc=a-h#otc=i-x"}, {1.0F, "itc=   #otc=   "}};
    for (const auto& [tcdist, note] : notes) {
        Hdr3 hdr3{repeated("#", 57)};
        zonenote(hdr3, tcdist);
        // The '#' filling shows which columns stay as they were: the first 41, the one between the
        // two notes and the last.
        EXPECT_EQ(hdr3.view(), repeated("#", 41) + note + "#");
    }
}

TEST(Newsta, RepeatsAStationToSevenDigits) {
    const auto copied = [](Gres gres, const std::string& line) {
        Lines file{{line}};
        Starec station;
        EXPECT_TRUE(readStarec(file, gres, station));
        newsta(file, gres, station);
        return file.written().at(0);
    };
    const std::string start = "ID      aabbbcccc  12-341523-1175999  -500";
    const std::string end = "   123  -123   999  -45fields";
    EXPECT_EQ(copied(Gres::hundredths, start + "ST7935412" + end), start + "ST7935412" + end);
    // Near 79354 a float moves in steps of 1/128, so 79354.123 becomes 79354.125, while 79354.12
    // still prints unchanged at two decimals.
    EXPECT_EQ(copied(Gres::thousandths, start + "S79354123" + end), start + "S79354125" + end);
}

TEST(Outnames, FollowTheFirstDotOfTheLastComponent) {
    // Dots in directory names do not count, and a last component without a dot leaves only the
    // bare extension. Names are cut at 50 characters, so 47 letters leave room for ".bo".
    const std::map<std::string, std::string> names{
        {"area1.dat", "area1.bou"},     {"a.b.c", "a.bou"},
        {"./area1.dat", "./area1.bou"}, {"../v1.2/area1.dat", "../v1.2/area1.bou"},
        {"v1.2/area1", "bou"},          {repeated("n", 47) + ".d", repeated("n", 47) + ".bo"}};
    for (const auto& [name, report] : names) {
        EXPECT_EQ(outnames(FileName{name}).bouname.view(), padded(report, 50));
    }
}

TEST(Report, Date) {
    // The month comes before the day.
    EXPECT_EQ(datestr({1999, 2, 3, 4, 5, 6}).view(), "02:03:1999 time 04:05:06");
}

}  // namespace
}  // namespace gravred
