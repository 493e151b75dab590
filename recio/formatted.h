// Transfers by a layout.
#pragma once

#include "recio/item.h"
#include "recio/layout.h"
#include "recio/record.h"

namespace recio {

/// Writes one or more lines, composing each in `record`.
void writeFormatted(Records& records, OutRecord& record, const Layout& layout, OutItems items);

/// Reads one or more lines. The items keep what was stored before a failure.
void readFormatted(Records& records, Blanks blanks, const Layout& layout, InItems items);

}  // namespace recio
