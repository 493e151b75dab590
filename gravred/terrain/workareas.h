// The work areas of a terrain-correction run, by lifetime: the run, the batch, the pass, the map.
// All are of fixed size.
//
// A map is a block of terrain data and covers one quadrangle. Each of its elevations stands for a
// compartment, and squares of compartments are averaged into composite blocks. Quadrangle rows are
// numbered northward and columns westward, by their north and west edges; inside a map, rows run
// from the north and columns from the west.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "gravred/effect/compartment.h"
#include "gravred/reduce/station.h"
#include "gravred/terrain/earth.h"
#include "terraindb/mapblk.h"

namespace gravred {

constexpr std::size_t batchSize = 500;
constexpr std::size_t slotsPerStation = 13;

/// Composite blocks in a map, and compartments along the side of one.
constexpr std::size_t mostBlocks = 225;
constexpr std::size_t largestBlockSide = 4;

/// A pass must have fewer maps than this.
constexpr std::size_t directorySize = 2000;

/// A list that never allocates. Its owner sees to it that it does not overflow.
template <class Element, std::size_t Capacity>
class FixedList {
public:
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] bool full() const { return size_ == Capacity; }

    Element* begin() { return elements_.data(); }
    Element* end() { return begin() + size_; }
    [[nodiscard]] const Element* begin() const { return elements_.data(); }
    [[nodiscard]] const Element* end() const { return begin() + size_; }

    Element& add(const Element& element) { return elements_[size_++] = element; }
    void clear() { size_ = 0; }

private:
    std::array<Element, Capacity> elements_{};
    std::size_t size_ = 0;
};

// ---- The run ----

/// `ijoin`: how a pass treats the terrain at its inner radius.
enum class Ijoin {
    piecemeal,    ///< a compartment counts whole or not at all, by where its centre is
    circular,     ///< compartments are cut along the circle
    fromStation,  ///< there is no inner radius
};

/// What the user has chosen.
struct Tcoptions {
    Seaopt seaopt;
    terraindb::Ispac ispac;
    Ijoin ijoin;   ///< `circular` or `fromStation`
    bool inzone;   ///< the terrain out to `tcdist` gets a column of its own, NEAR
    float tcdist;  ///< km; where the corrections start, or where the inner zone ends
};

/// The units of the run's text files.
struct Tcunit {
    int unitlst;  ///< the listing
    int unitsta;  ///< the station file
};

constexpr Tcunit tcunit{.unitlst = 8, .unitsta = 9};

/// What turns corrections at the standard density into those at the second density `d2`.
struct Stawork {
    float d2fac;  ///< for the rock: `d2` over the standard density
    float wfac;   ///< for a station's water sum, which it turns into mGal
};

// ---- The batch ----

/// Where a station is. Only the magnitude of its degrees counts.
struct Statab {
    std::int32_t latmin;  ///< latitude in whole minutes
    std::int32_t lonmin;  ///< longitude in whole minutes, positive west
    float latfrac;        ///< the fraction of a minute beyond `latmin`
    float lonfrac;        ///< and beyond `lonmin`
    float kmlat;          ///< km in a minute of latitude there
    float kmlon;          ///< and in a minute of longitude
    float elkm;           ///< elevation, km; that of the bottom for a station on the sea surface

    /// In minutes.
    [[nodiscard]] float latitude() const { return arith::stored(arith::wide(latmin) + latfrac); }
    [[nodiscard]] float longitude() const { return arith::stored(arith::wide(lonmin) + lonfrac); }
};

struct Staids {
    Staid staid;
    float wsum = 0;  ///< km; attraction of the sea water, its density included
};

struct Nfcount {
    std::int32_t nf = 0;  ///< maps that the station needed and did not get, or not in full
};

struct Handtc {
    float hand = 0;  ///< mGal; the hand correction of the station file
};

/// A quadrangle, by its row and column.
struct Quadrangle {
    std::int32_t row;
    std::int32_t column;

    bool operator==(const Quadrangle&) const = default;
};

/// What one map has given to a station.
struct Slot {
    Quadrangle slotmap;
    float tcsum;  ///< mGal
};

/// A station's terrain correction as it is summed, in mGal.
struct Tcsums {
    FixedList<Slot, slotsPerStation> slots;  ///< of the current pass
    float total = 0;                         ///< of the passes so far
    float inner = 0;  ///< of the first pass of a run with an inner zone; later NEAR
};

/// The quadrangles that the current pass can reach from a station.
struct Window {
    std::int32_t wrowmin;  ///< southmost row
    std::int32_t wrowmax;  ///< northmost row
    std::int32_t wcolmin;  ///< eastmost column
    std::int32_t wcolmax;  ///< westmost column
    std::int32_t starow;   ///< the station's own row
    std::int32_t stacol;   ///< and column
};

struct Station {
    Statab statab;
    Staids staids;
    Handtc handtc;
    Nfcount nfcount{};
    Tcsums tcsums{};
    Window window{};
};

struct Batch {
    FixedList<Station, batchSize> stations;

    /// `kmlatmax` and `kmlonmax`: the scale at the station where minutes of longitude are longest.
    KmPerMinute kmmax{};
};

// ---- The pass ----

/// The parameters of a map set.
struct Setparm {
    terraindb::Itype itype;
    std::int32_t qlat, qlon;  ///< size of a quadrangle, minutes
    std::int32_t clat, clon;  ///< size of a compartment, in `units`
    std::int32_t blat, blon;  ///< size of a composite block, in `units`
    std::int32_t units;       ///< how many of them make a minute: 60 or 1
    float radin;              ///< km; where the pass starts
    float radout;             ///< km; where it ends
    float radconv;            ///< km; from here on blocks stand for their compartments
    Ijoin ijoin;
};

/// km; from here on the earth is curved.
constexpr float radcurv = 14.0F;

/// What a pass derives from its parameters. Sizes are in minutes.
struct Passgeom {
    Setparm set;
    float radin2, radout2, radconv2;  ///< the squares of the radii, km²
    std::size_t ncqlon;               ///< compartments in a row of a quadrangle
    std::size_t nbqlat, nbqlon;       ///< rows and columns of blocks in a quadrangle
    std::size_t ncblat, ncblon;       ///< rows and columns of compartments in a block
    float qlatm, qlonm;               ///< a quadrangle
    float blatm, blonm;               ///< a block
    float clatm, clonm;               ///< a compartment
    float hblat, hblon;               ///< half a block
    float qblat, qblon;               ///< a quadrangle less half a block
    float hbclat, hbclon;             ///< half a block less half a compartment
    float blarea;                     ///< the area of a block, square minutes
    float cfrac;                      ///< the area of a compartment over that of a block
    float lattol, lontol;             ///< km; an edge this near the station passes through it
};

/// The quadrangles of the maps that a pass has used.
using Mapdir = FixedList<Quadrangle, directorySize>;

// ---- The map ----

struct Mapgeom {
    recio::Chars<12> dirlabel;  ///< the map's name
    Quadrangle quadrangle;
    std::int32_t maplatm;  ///< its north edge, minutes
    std::int32_t maplonm;  ///< its west edge, minutes
    bool wateroff;         ///< its terrain below sea level is dry
};

/// The elevations of a map in km, row by row; 0 means no data.
struct Mapgrid {
    std::array<float, terraindb::mostElevations> cmpkm;  ///< of the compartments
    std::array<float, mostBlocks> blkavg;                ///< of the composite blocks
};

}  // namespace gravred
