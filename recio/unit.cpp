/*
 * Runs each transfer inside `during`, so that a failure carries the operation and the unit's name,
 * and leaves the conversion of items to the formatted and list-directed routines.
 */
#include "recio/unit.h"

#include "recio/formatted.h"
#include "recio/list.h"

namespace recio {

void TextUnit::writeItems(const Layout& layout, OutItems items) {
    during(Operation::write, name(), [&] {
        // This precedes the conversion, so a failed check sends none of this transfer's records.
        checkArithmetic();
        writeFormatted(*this, record_, layout, items);
    });
}

void TextUnit::writeListItems(OutItems items) {
    during(Operation::write, name(), [&] {
        checkArithmetic();
        recio::writeList(*this, record_, items);
    });
}

void TextUnit::readItems(const Layout& layout, InItems items) {
    during(Operation::read, name(), [&] { readFormatted(*this, blanks_, layout, items); });
}

void TextUnit::readListItems(InItems items) {
    during(Operation::read, name(), [&] { recio::readList(*this, items); });
}

}  // namespace recio
