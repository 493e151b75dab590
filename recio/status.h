// How a transfer ends: its status number, and the failure that carries it to the error report.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace recio {

enum class Status : std::int32_t {
    ok = 0,
    endOfFile = -1,
    outOfMemory = 6001,

    integerRange = 6100,
    badInteger = 6101,
    badReal = 6103,
    realRange = 6104,
    badLogical = 6110,
    badHexadecimal = 6111,

    textMismatch = 6205,
    realMismatch = 6206,
    integerMismatch = 6207,
    logicalMismatch = 6220,
    noFieldForItem = 6221,

    badRecordNumber = 6311,
    badUnitNumber = 6320,
    wrongKindOfFile = 6321,
    badRecordLength = 6322,

    rewindOfConsole = 6403,
    pastEndOfFile = 6405,
    connectedElsewhere = 6413,
    tooManyUnits = 6418,
    damagedFile = 6419,
    fileNotFound = 6430,
    accessDenied = 6431,
    notAFile = 6432,
    deviceAbsent = 6433,
    openFailed = 6434,
    diskFull = 6440,
    writeFailed = 6441,
    seekFailed = 6442,

    readFailed = 6500,
    unexpectedEnd = 6501,  ///< how the report numbers an `endOfFile` that nobody expected
    badRepeatCount = 6502,
    twoRepeatCounts = 6503,
    unquotedText = 6505,
    recordLength = 6508,
    literalOnInput = 6509,
    lineTooLong = 6520,

    internalOverflow = 6600,

    invalidOperation = 6801,
    divisionByZero = 6802,
    realOverflow = 6803,

    layoutNoParenthesis = 6980,
    layoutUnclosed = 6981,
    layoutUnclosedLiteral = 6982,
    layoutUnknownDescriptor = 6983,
    layoutNumberExpected = 6984,
    layoutPointExpected = 6985,
    layoutZeroCount = 6986,
    layoutNumberTooLarge = 6987,
    layoutRepeatNotAllowed = 6988,
    layoutSignNotAllowed = 6989,
    layoutTooDeep = 6990,
    layoutTooLong = 6991,
    layoutTrailingText = 6992,
};

constexpr std::int32_t number(Status status) {
    return static_cast<std::int32_t>(status);
}

enum class Operation { unknown, read, write, open, close, rewind };

/// A transfer that failed. Left alone it ends the program with the error report.
class Failure : public std::exception {
public:
    explicit Failure(Status status) : status_{status} {}
    Failure(Status status, Operation operation, std::string_view file)
        : status_{status}, operation_{operation}, file_{file} {}

    [[nodiscard]] Status status() const { return status_; }
    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const char* what() const noexcept override;

    /// The error report, line ends included.
    [[nodiscard]] std::string report() const;

    /// Says where the failure happened, unless that is known already.
    void locate(Operation operation, std::string_view file);

private:
    Status status_;
    Operation operation_ = Operation::unknown;
    std::string file_;
};

/// Runs `action`; a failure inside it is put down to `operation` on `file`.
template <class Action>
decltype(auto) during(Operation operation, std::string_view file, Action&& action) {
    try {
        return action();
    } catch (Failure& failure) {
        failure.locate(operation, file);
        throw;
    }
}

/// Runs `action` and returns its status, for a caller that deals with a failure itself.
template <class Action>
[[nodiscard]] Status attempt(Action&& action) {
    try {
        action();
        return Status::ok;
    } catch (const Failure& failure) {
        return failure.status();
    }
}

/// Runs the read `action`; false if it meets the end of the file.
template <class Action>
[[nodiscard]] bool unlessAtEnd(Action&& action) {
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        if (failure.status() != Status::endOfFile) throw;
        return false;
    }
}

/// Fails if any arithmetic so far has overflowed, divided by zero or been invalid. Every write
/// begins with this, so no NaN, no infinity and nothing derived from one reaches a file.
void checkArithmetic();

}  // namespace recio
