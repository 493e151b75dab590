// The station file: three header lines, then one line for each gravity station.
#pragma once

#include <cstdint>

#include "recio/chars.h"
#include "recio/unit.h"

namespace gravred {

/// A station's identifier.
using Staid = recio::Chars<8>;

/// The third header line.
using Hdr3 = recio::Chars<57>;

/// The unit of the elevations in a station file.
enum class Elunit { tenthsOfFoot, centimetres };

/// The resolution of observed gravity, in mGal. It selects the layouts of a station's lines.
enum class Gres { hundredths, thousandths };

/// The header lines of a station file, which the terrain-correction file repeats.
struct Header {
    recio::Chars<80> hdr1;  ///< free text
    recio::Chars<80> hdr2;  ///< free text
    Hdr3 hdr3;

    /// The label of the project.
    [[nodiscard]] std::string_view proj() const { return hdr3.columns(10, 17); }
    [[nodiscard]] Elunit elunit() const;

    /// Fails if the field holds no number.
    [[nodiscard]] Gres gres() const;
};

Header readHeader(recio::TextUnit& file);
void writeHeader(recio::TextUnit& file, const Header& header);

/// Notes in `hdr3` which Hammer zones the hand corrections and the computed ones cover, when the
/// computed ones start `tcdist` km from the station. Off a zone's edge the labels are blank.
void zonenote(Hdr3& hdr3, float tcdist);

/// One station. Gravity and corrections are in mGal, the corrections at density 2.67.
struct Starec {
    Staid staid;
    recio::Chars<2> spass1;   ///< carried unchanged to the new station file
    recio::Chars<3> spass2;   ///< likewise
    recio::Chars<4> spass3;   ///< likewise
    std::int32_t spass4 = 0;  ///< likewise
    float slatd = 0;          ///< latitude, degrees
    float slatm = 0;          ///< and minutes, which are added whatever the sign of the degrees
    float slond = 0;          ///< longitude, degrees west
    float slonm = 0;          ///< and minutes
    std::int32_t selev = 0;   ///< elevation, in the unit of the header
    recio::Chars<2> scode;    ///< station code; one character with gravity in thousandths
    float sgrav = 0;          ///< observed gravity less 900000
    float shand = 0;          ///< hand (inner) terrain correction
    float souter = 0;         ///< outer terrain correction
    float sspec = 0;          ///< special correction: listed, but applied to no anomaly
    float spass5 = 0;         ///< carried to the new station file
    recio::Chars<6> sfields;  ///< text for the end of the report's line
};

/// False at the end of the file.
[[nodiscard]] bool readStarec(recio::TextUnit& file, Gres gres, Starec& station);

/// Writes a station's line of the new station file, in whole numbers with implied decimals.
void newsta(recio::TextUnit& file, Gres gres, const Starec& station);

}  // namespace gravred
