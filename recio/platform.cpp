/*
 * Wraps POSIX descriptors in `File` and turns failed calls into a `Failure` chosen from `errno`.
 * The `open` functions pick a descriptor, and the constructors decide whether it is owned or a
 * borrowed standard stream. Reads and writes go through `readSome` and `writeAll`, which repeat
 * interrupted calls. Only a regular file gets an id, and `size` and `cutAt` use its absence to
 * recognise devices and pipes.
 */
#include "recio/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "recio/status.h"

namespace recio {
namespace {

// `readAt`, `writeAt` and `cutAt` cast 64-bit offsets to `off_t`, which is narrower on some 32-bit
// builds.
static_assert(sizeof(off_t) >= sizeof(std::int64_t), "file offsets must not wrap at 2 GB");

/// Repeats a system call that a signal interrupted.
template <class Call>
auto uninterrupted(Call call) {
    // `errno` counts only after a negative result; a successful call may leave an old value there.
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

// Reads `errno`, so it must be called before anything else can change it.
Failure openFailure() {
    switch (errno) {
        case ENOENT:
        case ENOTDIR: return Failure{Status::fileNotFound};
        case EACCES:
        case EPERM:
        case EROFS: return Failure{Status::accessDenied};
        case EISDIR: return Failure{Status::notAFile};
        case ENOSPC:
        case EDQUOT: return Failure{Status::diskFull};
        default: return Failure{Status::openFailed};
    }
}

Failure writeFailure() {
    // The descriptor is not open for writing: `openOld` may have fallen back to `O_RDONLY`, and
    // that shows only at the first write.
    if (errno == EBADF) return Failure{Status::accessDenied};
    const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
    return Failure{full ? Status::diskFull : Status::writeFailed};
}

/// A descriptor, or -1. It is never that of a standard stream that the program was started without:
/// the screen's lines would then go into the file.
int openDescriptor(const char* path, int flags) {
    constexpr mode_t everyoneMayWrite = 0666;  // less the user's mask
    // `O_CLOEXEC` keeps the descriptor from commands started by `runCommand`; `O_NOCTTY` keeps a
    // serial line from becoming the controlling terminal.
    const int descriptor =
        uninterrupted([&] { return ::open(path, flags | O_CLOEXEC | O_NOCTTY, everyoneMayWrite); });
    if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
    // Picks the lowest free number from 3 upwards.
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

// On -1 `errno` is that of the last call that failed, and the caller turns it into a `Failure`.
int openOld(const char* path) {
    struct stat facts {};
    if (::stat(path, &facts) != 0) return -1;
    // Must be tested here, since opening a directory with `O_RDONLY` succeeds.
    if (S_ISDIR(facts.st_mode)) throw Failure{Status::notAFile};
    // A pipe that its reader could also write would never come to an end.
    const int descriptor = S_ISFIFO(facts.st_mode) ? -1 : openDescriptor(path, O_RDWR);
    return descriptor >= 0 ? descriptor : openDescriptor(path, O_RDONLY);
}

// The console and standard error never come here; `File::open` handles them first.
const char* pathOf(Device device) {
    if (device == Device::printer) return "/dev/lp0";
    return device == Device::serial ? "/dev/ttyS0" : "/dev/null";
}

/// Writes all of `bytes` through `put(rest)`, which may take only a part.
template <class Put>
void writeAll(std::string_view bytes, Put put) {
    while (!bytes.empty()) {
        const ssize_t count = uninterrupted([&] { return put(bytes); });
        if (count < 0) throw writeFailure();
        // Without this, a `put` that takes nothing would keep the loop running for ever.
        if (count == 0) throw Failure{Status::diskFull};
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

template <class Get>
std::size_t readSome(Get get) {
    const ssize_t count = uninterrupted(get);
    if (count < 0) throw Failure{Status::readFailed};
    return static_cast<std::size_t>(count);
}

}  // namespace

File File::open(const std::string& path, Presence presence) {
    // `c_str()` would end at the zero byte, and a file of a shorter name would be opened.
    if (path.find('\0') != std::string::npos) throw Failure{Status::openFailed};
    const bool old = presence == Presence::old;
    // Tried first without `O_CREAT`, because a successful `open` with it does not tell whether the
    // file was there already.
    int descriptor = old ? openOld(path.c_str()) : openDescriptor(path.c_str(), O_RDWR);
    const bool create = !old && descriptor < 0 && errno == ENOENT;
    if (create) descriptor = openDescriptor(path.c_str(), O_RDWR | O_CREAT);
    if (descriptor < 0) throw openFailure();
    return {descriptor, create};
}

File File::open(Device device) {
    // Two `int` arguments select the borrowing constructor, so these descriptors are not closed;
    // an `int` and a `bool` select the owning one.
    if (device == Device::console) return {STDIN_FILENO, STDOUT_FILENO};
    // There is no input, so a read fails with `Status::readFailed`.
    if (device == Device::standardError) return {-1, STDERR_FILENO};
    const int descriptor = openDescriptor(pathOf(device), O_RDWR);
    if (descriptor < 0)
        throw Failure{errno == EACCES ? Status::accessDenied : Status::deviceAbsent};
    return {descriptor, false};
}

File::File(int descriptor, bool created)
    : input_{descriptor}, output_{descriptor}, owned_{true}, created_{created} {
    struct stat facts {};
    if (::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode)) {
        id_ = FileId{facts.st_dev, facts.st_ino};
    }
}

// `other` keeps its descriptor numbers but no longer owns them, so its destructor closes nothing.
File::File(File&& other) noexcept
    : input_{other.input_},
      output_{other.output_},
      owned_{std::exchange(other.owned_, false)},
      created_{other.created_},
      id_{other.id_} {}

File::~File() {
    // An owned file has the same descriptor for input and output, so one call is enough. An error
    // is lost here; `close()` reports it.
    if (owned_) ::close(output_);
}

bool File::isTerminal() const {
    return ::isatty(output_) == 1;
}

std::uint64_t File::size() const {
    if (!id_) return 0;
    // Not by fstat: asking for the time stamps as well can slow the next write down.
    const off_t end = ::lseek(input_, 0, SEEK_END);
    if (end < 0) throw Failure{Status::readFailed};
    return static_cast<std::uint64_t>(end);
}

std::size_t File::read(std::span<char> buffer) const {
    return readSome([&] { return ::read(input_, buffer.data(), buffer.size()); });
}

void File::write(std::string_view bytes) const {
    writeAll(bytes,
             [&](std::string_view rest) { return ::write(output_, rest.data(), rest.size()); });
}

std::size_t File::readAt(std::uint64_t offset, std::span<char> buffer) const {
    std::size_t done = 0;
    // `pread` may return less than asked before the end of the file; only 0 means the end.
    while (done < buffer.size()) {
        const std::span<char> rest = buffer.subspan(done);
        const auto at = static_cast<off_t>(offset + done);
        const std::size_t count =
            readSome([&] { return ::pread(input_, rest.data(), rest.size(), at); });
        if (count == 0) break;
        done += count;
    }
    return done;
}

void File::writeAt(std::uint64_t offset, std::string_view bytes) const {
    writeAll(bytes, [&](std::string_view rest) {
        // `bytes` is the whole text here, as `writeAll` shortens its own copy. With offset 100, 10
        // bytes and 4 left, the next write goes to 106.
        const auto at = static_cast<off_t>(offset + bytes.size() - rest.size());
        return ::pwrite(output_, rest.data(), rest.size(), at);
    });
}

void File::rewind() const {
    // Borrowed streams are refused outright; an owned pipe fails in `lseek`.
    if (!owned_ || ::lseek(input_, 0, SEEK_SET) < 0) throw Failure{Status::seekFailed};
}

void File::cutAt(std::uint64_t offset) const {
    if (!id_) return;
    const auto at = static_cast<off_t>(offset);
    if (uninterrupted([&] { return ::ftruncate(output_, at); }) != 0) throw writeFailure();
    // `ftruncate` does not move the file position. Left beyond the new end, it would make the next
    // `write` leave a gap of zero bytes.
    if (::lseek(output_, at, SEEK_SET) < 0) throw Failure{Status::seekFailed};
}

void File::close() {
    // A network file system may report a failed write only now.
    if (std::exchange(owned_, false) && ::close(output_) != 0 && errno != EINTR) {
        throw writeFailure();
    }
}

DateTime now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void runCommand(const std::string& command) {
    // The interpreter reports a command's failure itself, and the program goes on in any case.
    [[maybe_unused]] const int status = std::system(command.c_str());  // NOLINT(cert-env33-c)
}

void turnSignalsIntoFailures() {
    // Caught, not ignored, so that a command run at a pause starts with the usual behaviour.
    struct sigaction action {};
    // With a handler in place the write returns `EPIPE` or `EFBIG`, which `writeFailure`
    // translates. Starting another program resets caught signals to their default, but leaves
    // ignored ones ignored.
    action.sa_handler = [](int /*signal*/) {};
    for (const int signal : {SIGPIPE, SIGXFSZ}) ::sigaction(signal, &action, nullptr);
}

}  // namespace recio
