// How a program starts and ends.
#pragma once

#include <exception>

#include "recio/session.h"

namespace recio {

/// How a program's body ended by itself; the value is the exit status.
enum class Ending { success = 0, failure = 1 };

/// Thrown after a fatal message has been shown: the program stops as with `Ending::failure`.
class FatalStop : public std::exception {};

/// Runs `body` and shows the stop message, or the error report for a failure that `body` left
/// alone. Then closes all files, and returns the exit status.
int run(int argc, char** argv, Ending (*body)(Session&));

}  // namespace recio
