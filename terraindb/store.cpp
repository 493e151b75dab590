/*
 * Moves terrain blocks between memory and the direct-access files of each grid type. A block's key
 * is looked up in a copy of the key file held in memory, which gives the record number in the data
 * file; both files open at their first use. The functions for 32-bit blocks convert and pass on to
 * those for 16-bit ones, and every block that is stored goes through `dbwrec`, which writes the
 * block before its key. File failures inside a transfer become a status, which `reported` shows
 * and returns.
 */
#include "terraindb/store.h"

#include <algorithm>

#include "recio/program.h"

namespace terraindb {
namespace {

using recio::Presence;
using recio::Status;

const recio::Layout openError{"(1X,'Error in opening terrain file',/,7X,'(',A50,').  IOS = ',I4)"};
const recio::Layout accessError{
    "(1X,'Error in accessing terrain file',/,7X,'(',A32,'). KEY = ',I14,'  IOSTAT = ',I4)"};

using FileName = recio::Chars<50>;

/// `from` with its numbers narrowed or widened to `To`.
template <class To, class From>
Block<To> converted(const Block<From>& from, Itype itype) {
    // The cast keeps the low 16 bits when it narrows: 70000 is stored as 70000 - 65536 = 4464, and
    // comes back as 4464.
    const auto convert = [](From value) { return static_cast<To>(value); };
    Block<To> to{withValues(from.maphdr, [&](const auto& label, auto... numbers) {
        return Header<To>{label, convert(numbers)...};
    })};
    std::ranges::transform(elevationsOf(from, itype), to.mapelev.begin(), convert);
    return to;
}

/// A data file that was cut short and then written beyond its end has records of zero bytes where
/// the lost blocks were. They must go on counting as lost.
bool isGap(const Dbrec& dbrec, Itype itype) {
    const auto isZero = [](auto value) { return value == 0; };
    // All three parts must be zero. A real block at sea level has zero elevations too, but its
    // label, even one of spaces, has bytes that are not zero.
    return withValues(dbrec.maphdr, [&](const auto& label, auto... numbers) {
        return std::ranges::all_of(label.view(), isZero) && (isZero(numbers) && ...) &&
               std::ranges::all_of(elevationsOf(dbrec, itype), isZero);
    });
}

Dbrec packed(const Mapblk& mapblk, Itype itype) {
    return converted<std::int16_t>(mapblk, itype);
}

}  // namespace

// If a key occurs twice, `try_emplace` keeps its first record, while the later one still counts:
// keys 7, 9, 7 give 7 at record 1, 9 at record 2, and 4 as the next free record.
void Store::Keys::load(recio::Dirbin& file) {
    count_ = file.records();
    for (std::int64_t record = 1; record <= count_; ++record) {
        std::int32_t key = 0;
        file.read(record, key);
        records_.try_emplace(key, record);
    }
    // Set last, since `isLoaded` tests it: after a read that throws, the next use loads again from
    // record 1.
    file_ = &file;
}

std::int64_t Store::Keys::placeOf(std::int32_t key) const {
    const auto found = records_.find(key);
    return found != records_.end() ? found->second : count_ + 1;
}

// The file is written before the map and the count change, so a failed write leaves memory as it
// was and the same record number free.
void Store::Keys::enter(std::int32_t key) {
    if (holds(key)) return;
    file_->write(count_ + 1, key);
    records_.emplace(key, ++count_);
}

recio::Dirbin& Store::dbopen(Itype itype, Presence presence) {
    const Grid& grid = gridOf(itype);
    try {
        recio::Dirbin& data =
            session_.openDirbin(grid.dataUnit(), grid.dataFile, presence, grid.dbrecl());
        dbfiles_[indexOf(itype)].data = &data;
        return data;
    } catch (const recio::Failure& failure) {
        session_.console().write(openError, FileName{grid.dataFile},
                                 recio::number(failure.status()));
        throw recio::FatalStop{};
    }
}

void Store::dbclose(Itype itype) {
    // Without this the next transfer would use a closed connection; null makes `dataFile` open it
    // again.
    dbfiles_[indexOf(itype)].data = nullptr;
    session_.close(gridOf(itype).dataUnit());
}

void Store::dbclose() {
    for (const Grid& grid : grids) dbclose(grid.itype);
}

std::int64_t Store::dbkey(std::int32_t key, Itype itype, KeyMode mode) {
    Keys& keys = keysOf(itype);
    if (mode == KeyMode::searchAndAppend) keys.enter(key);
    if (keys.holds(key)) return keys.placeOf(key);
    session_.console().writeList("key: ", key, " not found");
    // Record numbers start at 1, so 0 cannot be a real one; `dbarec` relies on that to recognise a
    // new key.
    return 0;
}

// A known key gives the record to overwrite, a new one the record after the last. If writing the
// key fails, the failure goes past `attempt` to the caller, and the next new block takes the same
// record.
Status Store::dbwrec(const Dbrec& dbrec, Corner corner, Itype itype) {
    recio::Dirbin& data = dataFile(itype, Presence::unknown);
    Keys& keys = keysOf(itype);
    const std::int64_t irec = keys.placeOf(corner.key());
    const Status status = recio::attempt([&] {
        // A block that was cut in the middle must become a gap, not one with zeros for the rest.
        data.dropRemnantBefore(irec, sizeof(std::int16_t) * gridOf(itype).dbnwrd());
        withValues(dbrec.maphdr, [&](const auto&... header) {
            data.write(irec, header..., elevationsOf(dbrec, itype));
        });
    });
    // The key comes second, so that a new block that is not written to its end gets none.
    if (status == Status::ok) keys.enter(corner.key());
    return reported(status, corner.key(), itype);
}

Status Store::dburec(const Dbrec& dbrec, Corner corner, Itype itype) {
    return dbwrec(dbrec, corner, itype);
}

Status Store::dbarec(const Dbrec& dbrec, Corner corner, Itype itype) {
    recio::Dirbin& data = dataFile(itype, Presence::unknown);
    const std::int64_t irec = dbkey(corner.key(), itype, KeyMode::search);
    // A new key has the record number 0. Any other counts as present, even if its record is lost.
    const Status probe = recio::attempt([&] { data.read(irec); });
    if (probe == Status::badRecordNumber) return dbwrec(dbrec, corner, itype);
    return reported(probe == Status::endOfFile ? Status::ok : probe, corner.key(), itype);
}

Status Store::dbrrec(Dbrec& dbrec, Corner corner, Itype itype) {
    recio::Dirbin& data = dataFile(itype, Presence::old);
    const std::int64_t irec = dbkey(corner.key(), itype, KeyMode::search);
    const Status status = recio::attempt([&] {
        withValues(dbrec.maphdr, [&](auto&... header) {
            data.read(irec, header..., elevationsOf(dbrec, itype));
        });
        // Thrown inside `attempt`, so a gap comes back with the same status as a record past the
        // end of the file.
        if (isGap(dbrec, itype)) throw recio::Failure{Status::endOfFile};
    });
    return reported(status, corner.key(), itype);
}

Status Store::dbput(const Mapblk& mapblk, Corner corner, Itype itype) {
    return dbwrec(packed(mapblk, itype), corner, itype);
}

Status Store::dbupd(const Mapblk& mapblk, Corner corner, Itype itype) {
    return dburec(packed(mapblk, itype), corner, itype);
}

Status Store::dbadd(const Mapblk& mapblk, Corner corner, Itype itype) {
    return dbarec(packed(mapblk, itype), corner, itype);
}

Status Store::dbget(Mapblk& mapblk, Corner corner, Itype itype) {
    Dbrec dbrec;
    const Status status = dbrrec(dbrec, corner, itype);
    // `mapblk` changes only after a whole successful read.
    if (status == Status::ok) mapblk = converted<std::int32_t>(dbrec, itype);
    return status;
}

Status Store::dbput2(const Maphdr& maphdr, Half elev1, Half elev2, Corner corner, Itype itype) {
    Mapblk mapblk{maphdr};
    std::ranges::copy(elev2, std::ranges::copy(elev1, mapblk.mapelev.begin()).out);
    return dbput(mapblk, corner, itype);
}

recio::Dirbin& Store::dataFile(Itype itype, Presence presence) {
    // `presence` matters only while the file is closed; an open one is used as it is.
    recio::Dirbin* const data = dbfiles_[indexOf(itype)].data;
    return data != nullptr ? *data : dbopen(itype, presence);
}

Store::Keys& Store::keysOf(Itype itype) {
    Keys& keys = dbfiles_[indexOf(itype)].keys;
    if (keys.isLoaded()) return keys;
    const auto open = [&](Presence presence) -> recio::Dirbin& {
        const Grid& grid = gridOf(itype);
        return session_.openDirbin(grid.keyUnit(), grid.keyFile, presence, sizeof(std::int32_t));
    };
    // Tried as an old file first, so that a write-protected database can still be read. If that
    // works, the second open only returns the connection.
    static_cast<void>(recio::attempt([&] { open(Presence::old); }));
    keys.load(open(Presence::unknown));
    return keys;
}

Status Store::reported(Status status, std::int32_t key, Itype itype) {
    if (status != Status::ok) {
        session_.console().write(accessError, FileName{gridOf(itype).dataFile}, key,
                                 recio::number(status));
    }
    return status;
}

}  // namespace terraindb
