/*
 * Gives a test a directory of its own and runs a program in it as a child process. Scratch makes a
 * temporary directory the current one, and run() uses names relative to it, so a Scratch should be
 * alive before run() writes its hidden files. The typed text goes to .typed, the child takes it as
 * standard input and writes its output and errors to files, and the parent reads those back once
 * the child has ended.
 */
#include "tests/support/scratch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testbed {
namespace {

namespace fs = std::filesystem;

// The alarm outlasts exec, so a program that hangs dies of SIGALRM and run() reports 128 + 14 =
// 142.
constexpr unsigned secondsAllowed = 120;

void redirect(int descriptor, const std::string& name, int flags) {
    // The copy made by dup2 does not carry O_CLOEXEC, so the program gets just the standard
    // descriptor. _exit leaves the test process's buffered output and exit handlers alone.
    const int opened = ::open(name.c_str(), flags | O_CLOEXEC, 0600);
    if (opened < 0 || ::dup2(opened, descriptor) < 0) ::_exit(126);
}

[[noreturn]] void becomeProgram(const std::string& program, const Launch& launch) {
    redirect(STDIN_FILENO, ".typed", O_RDONLY);
    redirect(STDOUT_FILENO, launch.screenFile.empty() ? ".screen" : launch.screenFile,
             O_WRONLY | O_CREAT | O_TRUNC);
    redirect(STDERR_FILENO, ".errors", O_WRONLY | O_CREAT | O_TRUNC);
    ::setenv("ASAN_OPTIONS", "exitcode=99:verify_asan_link_order=0", 1);
    ::setenv("UBSAN_OPTIONS", "exitcode=99", 1);
    // Set last, so a launch can override the sanitizer options above.
    for (const auto& [name, value] : launch.environment) ::setenv(name.c_str(), value.c_str(), 1);

    std::vector<std::string> words = launch.wrapper;
    words.push_back(PROGRAM_DIR "/" + program);
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers lead into `words`, which must not change from here to execvp.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::alarm(secondsAllowed);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace

std::string readFile(const fs::path& name) {
    const std::ifstream file{name, std::ios::binary};
    if (!file) return absent;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void writeFile(const fs::path& name, std::string_view contents) {
    if (name.has_parent_path()) fs::create_directories(name.parent_path());
    std::ofstream file{name, std::ios::binary};
    // Flushing here makes a failed write show up; the destructor would swallow it.
    if (!(file << contents).flush()) throw std::runtime_error{"cannot write " + name.string()};
}

void writeFiles(const Files& files) {
    for (const auto& [name, contents] : files) writeFile(name, contents);
}

Scratch::Scratch(const Files& files) {
    std::string name = fs::temp_directory_path() / "gravity-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error{"cannot create " + name};
    directory_ = name;
    fs::current_path(directory_);
    writeFiles(files);
}

Scratch::~Scratch() {
    std::error_code ignored;
    // Leaves the directory before deleting it; the error_code overloads keep file errors from
    // throwing out of a destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(directory_, ignored);
}

Outcome run(const std::string& program, std::string_view typed, const Launch& launch) {
    writeFile(".typed", typed);
    const pid_t child = ::fork();
    if (child == 0) becomeProgram(program, launch);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        throw std::runtime_error{"cannot run " + program};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            launch.screenFile.empty() ? readFile(".screen") : "", readFile(".errors")};
}

std::string sample(const std::string& name) {
    // Tests call this while a Scratch is current, so SAMPLE_DIR has to be an absolute path.
    std::string contents = readFile(SAMPLE_DIR "/" + name);
    if (contents == absent) throw std::runtime_error{"the sample survey has no " + name};
    return contents;
}

Files sampleFiles() {
    Files files;
    for (const char* name : {"survey.dat", "15sec.ter", "30sec.ter", "1min.ter", "3min.ter"}) {
        files[name] = sample(name);
    }
    return files;
}

}  // namespace testbed
