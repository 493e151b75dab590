// Where DEMCHECK2 says what it does: the screen, and the print file that records the run.
#pragma once

#include <exception>

#include "recio/unit.h"

namespace demcheck {

/// The run cannot go on. The reason has been written; the closing lines have not.
class Stop : public std::exception {};

struct Journal {
    recio::TextUnit& screen;
    recio::TextUnit& printFile;

    /// Writes to both.
    template <class... Values>
    void tell(const recio::Layout& layout, const Values&... values) const {
        screen.write(layout, values...);
        printFile.write(layout, values...);
    }

    template <class... Values>
    [[noreturn]] void stop(const recio::Layout& reason, const Values&... values) const {
        tell(reason, values...);
        throw Stop{};
    }
};

}  // namespace demcheck
