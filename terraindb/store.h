// The terrain database. Each grid type has a data file of blocks and a key file, whose record n
// names the block in record n of the data file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "recio/session.h"
#include "recio/status.h"
#include "terraindb/mapblk.h"

namespace terraindb {

enum class KeyMode { search, searchAndAppend };

/// A transfer opens the files that it needs and returns `IERR`: anything but `Status::ok` has been
/// reported on the screen. A data file that cannot be opened stops the program after a message; a
/// failure on a key file is left to the error report.
class Store {
public:
    using Status = recio::Status;

    explicit Store(recio::Session& session) : session_{session} {}

    /// Opens the data file of a type.
    recio::Dirbin& dbopen(Itype itype, recio::Presence presence);

    /// Closes the data file of one type, or of all. Key files stay open.
    void dbclose(Itype itype);
    void dbclose();

    /// `IREC`, the record number of `key`. A search that fails says so on the screen and gives 0.
    std::int64_t dbkey(std::int32_t key, Itype itype, KeyMode mode);

    // Blocks in their stored form. `corner` alone decides the key, not the block's header.

    /// Stores a block, over the one with the same key if there is one. A write that fails part-way
    /// may leave that one half new and half old, and no later read can tell.
    Status dbwrec(const Dbrec& dbrec, Corner corner, Itype itype);
    Status dburec(const Dbrec& dbrec, Corner corner, Itype itype);

    /// Stores a block unless its key is there already.
    Status dbarec(const Dbrec& dbrec, Corner corner, Itype itype);

    Status dbrrec(Dbrec& dbrec, Corner corner, Itype itype);

    // The same four for blocks of 32-bit values, of which the low 16 bits are stored.

    Status dbput(const Mapblk& mapblk, Corner corner, Itype itype);
    Status dbupd(const Mapblk& mapblk, Corner corner, Itype itype);
    Status dbadd(const Mapblk& mapblk, Corner corner, Itype itype);
    Status dbget(Mapblk& mapblk, Corner corner, Itype itype);

    /// `dbput` for a block of a 30-second grid that comes as its northern and southern half.
    using Half = std::span<const std::int32_t, gridOf(Itype::sec30).elevations() / 2>;
    Status dbput2(const Maphdr& maphdr, Half elev1, Half elev2, Corner corner, Itype itype);

private:
    /// A key file, read once.
    class Keys {
    public:
        void load(recio::Dirbin& file);
        [[nodiscard]] bool isLoaded() const { return file_ != nullptr; }

        /// The record number of `key`; if it is new, the one that it would get.
        [[nodiscard]] std::int64_t placeOf(std::int32_t key) const;
        [[nodiscard]] bool holds(std::int32_t key) const { return records_.contains(key); }

        /// Appends `key` if it is new.
        void enter(std::int32_t key);

    private:
        recio::Dirbin* file_ = nullptr;
        std::unordered_map<std::int32_t, std::int64_t> records_;
        std::int64_t count_ = 0;
    };

    /// The files of one grid type.
    struct Dbfiles {
        recio::Dirbin* data = nullptr;  ///< null while it is closed
        Keys keys;
    };

    recio::Dirbin& dataFile(Itype itype, recio::Presence presence);
    Keys& keysOf(Itype itype);

    /// Returns `status`, after the message for it if it is a failure.
    Status reported(Status status, std::int32_t key, Itype itype);

    recio::Session& session_;
    std::array<Dbfiles, grids.size()> dbfiles_;
};

}  // namespace terraindb
