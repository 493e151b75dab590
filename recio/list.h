// Free-format (list) transfers.
#pragma once

#include "recio/item.h"
#include "recio/record.h"

namespace recio {

/// Writes the items in fields of standard widths, on lines that begin with a blank and hold at most
/// 80 characters.
void writeList(Records& records, OutRecord& record, OutItems items);

/// Reads values parted by blanks, tabs, commas or line ends until every item has one or a slash
/// ends the read. A null value leaves its item unchanged; r*value stands for r values.
void readList(Records& records, InItems items);

}  // namespace recio
