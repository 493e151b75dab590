// A directory to try things in, and the programs run there as a user would run them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testbed {

/// Contents by name.
using Files = std::map<std::string, std::string>;

/// What `readFile` gives for a file that does not exist.
constexpr const char* absent = "(no such file)";

std::string readFile(const std::filesystem::path& name);
void writeFile(const std::filesystem::path& name, std::string_view contents);
void writeFiles(const Files& files);

/// A new, empty directory that is the current one for as long as this object lives.
class Scratch {
public:
    explicit Scratch(const Files& files = {});
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path directory_;
};

struct Launch {
    std::vector<std::string> arguments = {};
    std::map<std::string, std::string> environment = {};
    std::string screenFile = {};            ///< if named, the screen goes there and is not returned
    std::vector<std::string> wrapper = {};  ///< a command that runs the program
};

struct Outcome {
    int status;  ///< 128 plus its number after a signal; 99 after a sanitizer's report
    std::string screen;
    std::string errors;
};

/// Runs one of the four programs in the current directory. One that hangs is ended by a signal.
Outcome run(const std::string& program, std::string_view typed, const Launch& launch = {});

/// A file of the sample survey.
std::string sample(const std::string& name);

/// The sample survey's station file and map files.
Files sampleFiles();

}  // namespace testbed
