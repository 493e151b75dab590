/*
 * Builds, in memory, the contents of map files, temporary terrain files and station files. A Map
 * holds a north-west corner and a terrain function; elevations() samples that function, and line()
 * and tmpfile() write the same numbers as text and as binary records. mapsOver() lays maps side by
 * side over a box, and tmpfilesAround() packs three such sets into named files. Map corners are
 * given as degrees times 100 plus minutes and turned into plain minutes for arithmetic.
 */
#include "tests/support/fixtures.h"

namespace testbed {
namespace {

struct Shape {
    int rows;
    int columns;
    double minutes;  ///< between two elevations
};

// Grids are numbered from 1; at() throws for a number outside 1 to 4. Rows times spacing gives a
// map's height, 60 minutes for grid 4 (20 * 3) and 15 for the others, and the steps in mapsOver()
// must agree with it.
Shape shapeOf(int itype) {
    constexpr std::array<Shape, 4> shapes{
        {{60, 60, 0.25}, {30, 30, 0.5}, {15, 15, 1}, {20, 40, 3}}};
    return shapes.at(static_cast<std::size_t>(itype - 1));
}

// 3530 becomes 35 * 60 + 30 = 2130.
int inMinutes(int degmin) {
    return degmin / 100 * 60 + degmin % 100;
}

int asDegmin(int minutes) {
    return minutes / 60 * 100 + minutes % 60;
}

}  // namespace

std::string repeated(std::string_view text, std::size_t count) {
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all += text;
    return all;
}

std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

std::string lines(std::initializer_list<std::string> texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "\r\n";
    return all;
}

// Text after the last CR LF is dropped, so an unfinished last line does not appear in the result.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> all;
    for (std::size_t start = 0, end = 0; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        all.push_back(text.substr(start, end - start));
    }
    return all;
}

std::string patched(std::string text, std::size_t offset, std::string_view replacement) {
    return text.replace(offset, replacement.size(), replacement);
}

std::string seqbin(const std::vector<std::string>& records) {
    std::string file = "K";
    for (std::string_view rest : records) {
        // A piece framed by 0x81 means that more of the record follows; the last piece is framed
        // by its own length. A 300-byte record becomes 128, 128 and 44, while one of exactly 128
        // stays whole.
        for (; rest.size() > 128; rest.remove_prefix(128)) {
            file.append("\x81").append(rest.substr(0, 128)).append("\x81");
        }
        const auto length = static_cast<char>(rest.size());
        file.append(1, length).append(rest).append(1, length);
    }
    return file + "\x82";
}

Terrain level(int metres) {
    return [metres](double /*latitude*/, double /*longitude*/) { return metres; };
}

std::vector<int> Map::elevations() const {
    const auto [rows, columns, minutes] = shapeOf(itype);
    std::vector<int> all;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows run south and columns east, and each value is taken at the middle of its cell:
            // for grid 3 at 3530, 11845 the first lies at 2129.5 and 7124.5 minutes.
            all.push_back(terrain(inMinutes(latdm) - (row + 0.5) * minutes,
                                  inMinutes(londm) - (column + 0.5) * minutes));
        }
    }
    return all;
}

std::string Map::line() const {
    std::string text = printed("ignored     %4d%4d%4d%4d%4d   6   7", latdm / 100, latdm % 100,
                               londm / 100, londm % 100, kf);
    // Four columns hold -999 to 9999; a wider number would shift all that follow.
    for (const int metres : elevations()) text += printed("%4d", metres);
    return text + "\r\n";
}

std::string tmpfile(const std::vector<Map>& maps) {
    std::vector<std::string> records;
    for (const Map& map : maps) {
        records.push_back("test        " + bytesOf(map.latdm / 100, map.latdm % 100,
                                                   map.londm / 100, map.londm % 100, map.kf, 6, 7));
        std::string& elevations = records.emplace_back();
        for (const int metres : map.elevations()) elevations += bytesOf(metres);
    }
    return seqbin(records);
}

std::vector<Map> mapsOver(int itype, int north, int south, int west, int east,
                          const Terrain& terrain, int kf) {
    std::vector<Map> maps;
    for (int lat = inMinutes(north); lat >= inMinutes(south); lat -= itype == 4 ? 60 : 15) {
        for (int lon = inMinutes(west); lon >= inMinutes(east); lon -= itype == 4 ? 120 : 15) {
            maps.push_back({itype, asDegmin(lat), asDegmin(lon), terrain, kf});
        }
    }
    return maps;
}

Files tmpfilesAround(const Terrain& terrain, int ispac, int kf) {
    // Nine maps, three by three, with the stations' quarter degree in the middle one.
    return {{"TERR1.TMP", tmpfile(mapsOver(ispac / 15, 3530, 3500, 11845, 11815, terrain, kf))},
            {"TERR2.TMP", tmpfile(mapsOver(3, 3530, 3500, 11845, 11815, terrain, kf))},
            {"TERR3.TMP", tmpfile(mapsOver(4, 3700, 3400, 12200, 11800, terrain, kf))}};
}

std::string station(const char* id, int latd, int latm, int lond, int lonm, int elevation) {
    return printed("%-8s            0%3d%4d%4d%4d%6d  7966950   123   234     0    0      \r\n", id,
                   latd, latm, lond, lonm, elevation);
}

std::string stationFile(char elunit, const std::string& stations) {
    return lines({"first", "second", printed("         PROJECT      %c     0.01", elunit)}) +
           stations;
}

std::string sampleSurvey(std::size_t count) {
    const std::vector<std::string> survey = linesOf(sample("survey.dat"));
    std::string file = lines({survey[0], survey[1], survey[2]});
    // The modulo starts again at the first station when they run out; the sample must hold at
    // least one.
    for (std::size_t i = 0; i < count; ++i)
        file.append(survey[3 + i % (survey.size() - 3)]) += "\r\n";
    return file;
}

}  // namespace testbed
