// A connection to a file or a device. A transfer that fails throws a `Failure` that names the file;
// the end of the file is one too, except to `readOrEnd`.
#pragma once

#include <string>
#include <string_view>

#include "recio/item.h"
#include "recio/layout.h"
#include "recio/record.h"
#include "recio/status.h"

namespace recio {

class Unit {
public:
    explicit Unit(std::string_view name) : name_{name} {}
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    virtual ~Unit() = default;

    [[nodiscard]] const std::string& name() const { return name_; }

    /// Goes back to the first record of a sequential file.
    void rewind() {
        during(Operation::rewind, name_, [&] { doRewind(); });
    }

private:
    friend class Session;  // which alone closes a unit

    virtual void doRewind() { throw Failure{Status::wrongKindOfFile}; }
    virtual void doClose() {}

    /// Sends on the lines that a text file has been holding back.
    virtual void doFlush() {}

    /// Cuts a sequential file off here, as a write would.
    virtual void doDropOldRecords() {}

    std::string name_;
};

/// A unit whose records are lines of text.
class TextUnit : public Unit, public Records {
public:
    using Unit::Unit;

    void setBlanks(Blanks blanks) { blanks_ = blanks; }

    template <class... Values>
    void write(const Layout& layout, const Values&... values) {
        writeItems(layout, outItems(values...));
    }

    template <class... Values>
    void writeList(const Values&... values) {
        writeListItems(outItems(values...));
    }

    template <class... Values>
    void read(const Layout& layout, Values&&... values) {
        readItems(layout, inItems(values...));
    }

    /// False at the end of the file.
    template <class... Values>
    [[nodiscard]] bool readOrEnd(const Layout& layout, Values&&... values) {
        return unlessAtEnd([&] { read(layout, values...); });
    }

    template <class... Values>
    void readList(Values&&... values) {
        readListItems(inItems(values...));
    }

    // The same transfers for a list of items put together at run time.
    void writeItems(const Layout& layout, OutItems items);
    void writeListItems(OutItems items);
    void readItems(const Layout& layout, InItems items);
    void readListItems(InItems items);

private:
    OutRecord record_;
    Blanks blanks_ = Blanks::ignored;
};

}  // namespace recio
