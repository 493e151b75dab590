/*
 * Reads and writes whole records, in a file or in a variable; for a file, one stream serves both
 * directions, so what the last line read left open is settled before a write, cut or rewind.
 */
#include "recio/textfile.h"

#include <utility>

#include "recio/chars.h"

namespace recio {

TextFile::TextFile(std::string_view name, File file) : TextUnit{name}, stream_{std::move(file)} {}

void TextFile::putRecord(OutRecord& record, LineEnd /*end*/) {
    lines_.finishLine();
    // Otherwise a last line "ab" without a line end would run on into the new record.
    if (lines_.takeMissingLineEnd()) stream_.write("\r\n");
    stream_.write(record.paddedText());
    stream_.write("\r\n");
}

std::optional<std::string_view> TextFile::nextRecord() {
    if (atEnd_) return std::nullopt;
    const std::optional<std::string_view> line = lines_.next();
    atEnd_ = !line;
    return line;
}

void TextFile::doRewind() {
    lines_.finishLine();
    // The result is dropped, or the next write would put a stray CR LF at the start.
    lines_.takeMissingLineEnd();
    stream_.rewind();
    atEnd_ = false;
}

void TextFile::doDropOldRecords() {
    lines_.finishLine();
    stream_.beginWriting();
}

void InternalRecord::putRecord(OutRecord& record, LineEnd /*end*/) {
    // The variable holds one record, so a second fails like one that is too long.
    if (std::exchange(used_, true) || record.text().size() > variable_.size()) {
        throw Failure{Status::internalOverflow};
    }
    assignPadded(variable_, record.text());
}

std::optional<std::string_view> InternalRecord::nextRecord() {
    if (std::exchange(used_, true)) return std::nullopt;
    return std::string_view{variable_.data(), variable_.size()};
}

}  // namespace recio
