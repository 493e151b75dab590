// All that the package asks of the operating system: files, devices, the clock and the command
// interpreter. A call that fails throws a `Failure`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace recio {

/// Whether a file must be there before it is opened.
enum class Presence {
    old,      ///< it must exist
    unknown,  ///< it is created if it does not
};

enum class Device { console, standardError, null, printer, serial };

/// What makes a file on disk the same one, under whatever name.
struct FileId {
    std::uint64_t volume;
    std::uint64_t node;

    bool operator==(const FileId&) const = default;
};

/// An open file or device, without buffering.
class File {
public:
    /// Never shortens the file. An old file that may not be written is opened for reading.
    static File open(const std::string& path, Presence presence);
    static File open(Device device);

    File(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File& operator=(File&&) = delete;
    ~File();

    /// None unless this is an ordinary file that was opened by its name.
    [[nodiscard]] std::optional<FileId> id() const { return id_; }
    [[nodiscard]] bool wasCreated() const { return created_; }
    [[nodiscard]] bool isTerminal() const;

    /// 0 for a device. Goes to the end of the file, which is no matter to `readAt` and `writeAt`.
    [[nodiscard]] std::uint64_t size() const;

    /// Reads what is there, up to the size of `buffer`; 0 bytes at the end of the file.
    [[nodiscard]] std::size_t read(std::span<char> buffer) const;
    void write(std::string_view bytes) const;

    /// Fills `buffer` unless the file ends first; returns the number of bytes read.
    [[nodiscard]] std::size_t readAt(std::uint64_t offset, std::span<char> buffer) const;
    void writeAt(std::uint64_t offset, std::string_view bytes) const;

    void rewind() const;

    /// Ends the file at `offset` and goes there. A device is left as it is.
    void cutAt(std::uint64_t offset) const;

    void close();

private:
    /// Takes over a descriptor that has just been opened.
    File(int descriptor, bool created);

    /// Borrows standard streams.
    File(int input, int output) : input_{input}, output_{output} {}

    int input_;
    int output_;
    bool owned_ = false;
    bool created_ = false;
    std::optional<FileId> id_;
};

/// The local date and time.
struct DateTime {
    std::int32_t year, month, day, hour, minute, second;
};

DateTime now();

/// Has the command interpreter run `command`, and waits for it.
void runCommand(const std::string& command);

/// Makes a closed pipe or a file size limit fail the write that meets it, not kill the program.
void turnSignalsIntoFailures();

}  // namespace recio
