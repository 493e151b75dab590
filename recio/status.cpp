/*
 * Gives each status its text, builds the error report from it, and turns floating-point exceptions
 * into failures. A `Failure` can start with a status alone; as it passes outward through `during`,
 * `locate` adds the operation and the file, and `report` then joins number, place and text. The
 * report therefore depends on `locate` having run first, unless the constructor was given the
 * place. What `checkArithmetic` throws takes the same path, as an ordinary `Failure` without a
 * place.
 */
#include "recio/status.h"

#include <cfenv>

namespace recio {
namespace {

const char* message(Status status) {
    using enum Status;
    // There is no `default`, so a compiler that warns of unhandled enumerators can point out a
    // status added without a text. A value that is no enumerator gets the text after the switch.
    switch (status) {
        case ok: return "no error";
        case outOfMemory: return "out of memory";
        case integerRange: return "integer out of range";
        case badInteger: return "invalid character in an integer";
        case badReal: return "invalid character in a real number";
        case realRange: return "real number out of range";
        case badLogical: return "invalid logical value";
        case badHexadecimal: return "invalid hexadecimal value";
        case textMismatch: return "character item needs an A field";
        case realMismatch: return "real item needs an F, E, D, G or A field";
        case integerMismatch: return "integer item needs an I, Z or A field";
        case logicalMismatch: return "logical item needs an L or A field";
        case noFieldForItem: return "layout has no field for the item";
        case badRecordNumber: return "record number below 1";
        case badUnitNumber: return "unit number out of range";
        case wrongKindOfFile: return "unit is connected to another kind of file";
        case badRecordLength: return "record length below 1";
        case rewindOfConsole: return "the console cannot be rewound";
        case pastEndOfFile: return "transfer after the end of the file";
        case connectedElsewhere: return "file is already in use in this run";
        case tooManyUnits: return "too many open files";
        case damagedFile: return "file is damaged or not of the binary form expected";
        case fileNotFound: return "file not found";
        case accessDenied: return "permission denied";
        case notAFile: return "name is that of a directory";
        case deviceAbsent: return "device not present";
        case openFailed: return "file cannot be opened";
        case diskFull: return "no space left for the file";
        case writeFailed: return "write failed";
        case seekFailed: return "file cannot be repositioned";
        case readFailed: return "read failed";
        // Both share one text because the report shows an `endOfFile` under the number of
        // `unexpectedEnd`.
        case endOfFile:
        case unexpectedEnd: return "unexpected end of file";
        case badRepeatCount: return "repeat count below 1";
        case twoRepeatCounts: return "two repeat counts in one value";
        case unquotedText: return "character value without apostrophes";
        case recordLength: return "record is not of the length expected";
        case literalOnInput: return "literal text in an input layout";
        case lineTooLong: return "line too long";
        case internalOverflow: return "write beyond the end of a character variable";
        case invalidOperation: return "invalid floating-point operation";
        case divisionByZero: return "floating-point division by zero";
        case realOverflow: return "floating-point overflow";
        case layoutNoParenthesis: return "layout does not begin with a parenthesis";
        case layoutUnclosed: return "layout lacks a closing parenthesis";
        case layoutUnclosedLiteral: return "layout lacks a closing apostrophe";
        case layoutUnknownDescriptor: return "unknown descriptor in layout";
        case layoutNumberExpected: return "number expected in layout";
        case layoutPointExpected: return "decimal point expected in layout";
        case layoutZeroCount: return "width or count of zero in layout";
        case layoutNumberTooLarge: return "number too large in layout";
        case layoutRepeatNotAllowed: return "descriptor cannot be repeated in layout";
        case layoutSignNotAllowed: return "sign without a scale factor in layout";
        case layoutTooDeep: return "groups nested too deeply in layout";
        case layoutTooLong: return "layout too long";
        case layoutTrailingText: return "text after the end of the layout";
    }
    return "unknown error";
}

// An `unknown` operation gives an empty string, so the report then goes straight from the number
// to the text.
const char* heading(Operation operation) {
    switch (operation) {
        case Operation::read: return "READ(";
        case Operation::write: return "WRITE(";
        case Operation::open: return "OPEN(";
        case Operation::close: return "CLOSE(";
        case Operation::rewind: return "REWIND(";
        case Operation::unknown: break;
    }
    return "";
}

/// Statuses below this one concern no unit.
constexpr std::int32_t firstUnitStatus = 6100;

}  // namespace

// The text is a string literal, so nothing is allocated that could throw, and the pointer outlives
// the failure.
const char* Failure::what() const noexcept {
    return message(status_);
}

// An `endOfFile` met while reading A.DAT gives the line "run-time error F6501: READ(A.DAT)" and
// below it "- unexpected end of file".
std::string Failure::report() const {
    // Without this change of number an `endOfFile` would be shown as F-1 and, being below
    // `firstUnitStatus`, without its file name.
    const std::int32_t shown =
        number(status_ == Status::endOfFile ? Status::unexpectedEnd : status_);
    std::string text = "\r\nrun-time error F" + std::to_string(shown) + ": " + heading(operation_);
    if (shown >= firstUnitStatus && operation_ != Operation::unknown) text += file_ + ")\r\n";
    return text + "- " + what() + "\r\n";
}

// The first known place wins. Where calls of `during` are nested, the innermost handler runs
// first, so the outer ones cannot replace the more exact place.
void Failure::locate(Operation operation, std::string_view file) {
    if (operation_ != Operation::unknown) return;
    operation_ = operation;
    file_ = file;
}

// The flags stay raised until something clears them, and this does not, so after one exception
// later calls throw as well.
void checkArithmetic() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) return;
    // The invalid operation comes last: it is often only the consequence of one of the others.
    if ((raised & FE_DIVBYZERO) != 0) throw Failure{Status::divisionByZero};
    // If 1e308 * 10 overflows to infinity and infinity is then subtracted from itself, the
    // overflow and invalid flags are both raised, and the overflow is reported.
    if ((raised & FE_OVERFLOW) != 0) throw Failure{Status::realOverflow};
    throw Failure{Status::invalidOperation};
}

}  // namespace recio
