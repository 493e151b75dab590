// Program tests as tables: what is given and typed, and what must come of it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/scratch.h"

namespace testbed {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Text = testing::Matcher<const std::string&>;

struct Case {
    std::string name;
    Files given;  ///< those that `files` does not name must stay as they are
    std::map<std::string, std::string> links;  ///< symbolic links, and what they point to
    std::vector<std::string> arguments;
    std::string typed;
    int status = 0;
    Text screen = testing::_;
    Text errors = "";
    std::map<std::string, Text> files;
};

/// Runs `program` for every case, each in a directory of its own that also holds `common`.
void check(const std::string& program, const Files& common, const std::vector<Case>& cases);

/// The error report, whatever its last line says.
Text errorReport(int status, const std::string& where);

/// The screen's last line before the stop message, and that message.
Text stopsAfter(const std::string& text);

/// `files` with `more` added or put in their place.
Files with(Files files, const Files& more);

}  // namespace testbed
