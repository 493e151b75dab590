// Preloaded into a program, this spoils the Nth of its calls that change a file or the screen.
//
// FAIL_AT is N. FAIL_BY is "refusing" for that call alone to fail, "filling" for it to take half
// its bytes and all later ones to fail, or "killing" for the program to die after half the bytes.
// The file .spoiled is created when the call is reached.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace {

/// `call(size)` does the real work for `size` bytes.
template <class Call>
long spoiled(int descriptor, size_t size, Call call) {
    static long calls = 0;
    const char* const at = std::getenv("FAIL_AT");
    const char* const by = std::getenv("FAIL_BY");
    if (descriptor == STDERR_FILENO || at == nullptr || by == nullptr) return call(size);

    const long beyond = ++calls - std::strtol(at, nullptr, 10);
    const std::string_view how = by;
    if (beyond < 0 || (beyond > 0 && how == "refusing")) return call(size);
    if (beyond == 0) {
        ::syscall(SYS_close, ::creat(".spoiled", 0600));
        const long done = how != "refusing" && size > 1 ? call(size / 2) : 0;
        if (how == "killing") static_cast<void>(std::raise(SIGKILL));
        if (done > 0) return done;
    }
    errno = ENOSPC;
    return -1;
}

}  // namespace

// The parameters have other names in the system's headers.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    return spoiled(descriptor, size,
                   [&](size_t part) { return ::syscall(SYS_write, descriptor, bytes, part); });
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    return spoiled(descriptor, size, [&](size_t part) {
        return ::syscall(SYS_pwrite64, descriptor, bytes, part, offset);
    });
}

int ftruncate(int descriptor, off_t size) noexcept {
    return static_cast<int>(spoiled(descriptor, 0, [&](size_t /*part*/) {
        return ::syscall(SYS_ftruncate, descriptor, size);
    }));
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
