// The contents of input files and of expected output, built without the code under test.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch.h"

namespace testbed {

template <class... Values>
std::string printed(const char* format, Values... values) {
    std::array<char, 256> text{};
    const int length = std::snprintf(text.data(), text.size(), format, values...);
    return {text.data(), static_cast<std::size_t>(length)};
}

std::string repeated(std::string_view text, std::size_t count);
std::string padded(std::string text, std::size_t length);

/// Each of `texts` with CR LF after it.
std::string lines(std::initializer_list<std::string> texts);
std::vector<std::string> linesOf(const std::string& text);

/// `text` with `replacement` over its characters from `offset` on.
std::string patched(std::string text, std::size_t offset, std::string_view replacement);

/// The values in machine form.
template <class... Values>
std::string bytesOf(Values... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

/// A whole sequential binary file.
std::string seqbin(const std::vector<std::string>& records);

/// Whole metres at a latitude and a longitude in minutes.
using Terrain = std::function<int(double latitude, double longitude)>;

Terrain level(int metres);

/// A block of terrain data.
struct Map {
    int itype;
    int latdm;  ///< its north-west corner
    int londm;
    Terrain terrain = level(100);
    int kf = 33;

    [[nodiscard]] std::vector<int> elevations() const;

    /// Its line in a text map file.
    [[nodiscard]] std::string line() const;
};

/// A temporary terrain file, whose maps are all labelled "test".
std::string tmpfile(const std::vector<Map>& maps);

/// All maps of a grid whose corners lie in a box, in the order of extraction.
std::vector<Map> mapsOver(int itype, int north, int south, int west, int east,
                          const Terrain& terrain, int kf = 33);

/// The three temporary files for stations between 35°00' and 35°15' N, 118°15' and 118°30' W.
Files tmpfilesAround(const Terrain& terrain, int ispac = 15, int kf = 33);

/// A station's line with gravity in hundredths. Minutes are in hundredths too.
std::string station(const char* id, int latd, int latm, int lond, int lonm, int elevation);

/// A station file whose third line has `elunit` in column 23.
std::string stationFile(char elunit, const std::string& stations);

/// The header and `count` stations of the sample survey, repeated as often as it takes.
std::string sampleSurvey(std::size_t count);

}  // namespace testbed
