// The names of GRAVRED's files, which follow from that of the station file.
#pragma once

#include <string_view>

#include "recio/chars.h"

namespace gravred {

using FileName = recio::Chars<50>;

struct Outnames {
    FileName bouname;  ///< the report
    FileName newname;  ///< the new station file
    FileName posname;  ///< the posting file
};

struct Tcnames {
    FileName tcname;   ///< the terrain-correction file
    FileName tcpname;  ///< the terrain-correction listing
};

/// Each name is `name` as far as the first dot of its last component, then an extension: area1.dat
/// gives area1.bou. Without such a dot it is the extension alone.
Outnames outnames(const FileName& name);
Tcnames tcnames(const FileName& name);

}  // namespace gravred
