#include <string>

#include "recio/chars.h"
#include "recio/field_in.h"
#include "recio/list.h"

namespace recio {
namespace {

class ListReader {
public:
    explicit ListReader(Records& records) : records_{records}, rest_{records.neededRecord()} {}

    /// Moves on to the next value; false at a slash.
    bool advance() {
        if (repeatsLeft_ > 0) {
            --repeatsLeft_;
            return true;
        }
        skipBlanks();
        if (separatorOpen_ && accept(',')) skipBlanks();
        if (accept('/')) return false;
        separatorOpen_ = !accept(',');
        value_.clear();
        quoted_ = false;
        if (separatorOpen_) scanValue();
        return true;
    }

    void store(const InItem& element) const {
        if (element.type == Type::text && quoted_) return assignPadded(element.bytes(), value_);
        if (value_.empty() && !quoted_) return;  // a null value

        // To any other item a quoted value is one that begins with an invalid character.
        const std::string_view text = quoted_ ? std::string_view{"'"} : value_;
        switch (element.type) {
            case Type::text: throw Failure{Status::unquotedText};
            case Type::integer: return setInteger(element, parseInteger(text));
            case Type::real: return getReal(text, element);
            case Type::logical: return getLogical(text, element);
        }
    }

private:
    /// Line ends count as blanks.
    void skipBlanks() {
        while ((rest_ = trimLeft(rest_, " \t")).empty()) rest_ = records_.neededRecord();
    }

    bool accept(char symbol) {
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view takeUntil(std::string_view ends) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(ends));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    /// A value with its repeat count, if it has one.
    void scanValue() {
        scanConstant();
        if (quoted_ || !accept('*')) return;
        const std::int32_t count = parseInteger(value_);
        if (count < 1) throw Failure{Status::badRepeatCount};
        repeatsLeft_ = count - 1;
        scanConstant();
        if (!quoted_ && accept('*')) throw Failure{Status::twoRepeatCounts};
    }

    void scanConstant() {
        quoted_ = accept('\'');
        value_ = quoted_ ? "" : takeUntil(" \t,/*");
        if (quoted_) scanQuoted();
    }

    /// Up to the closing apostrophe, which may stand on a later line. A doubled one is part of it.
    void scanQuoted() {
        while (true) {
            value_ += takeUntil("'");
            if (value_.size() > longestLine) throw Failure{Status::lineTooLong};
            if (!accept('\'')) {
                rest_ = records_.neededRecord();
            } else if (accept('\'')) {
                value_ += '\'';
            } else {
                return;
            }
        }
    }

    Records& records_;
    std::string_view rest_;  ///< of the current line
    std::string value_;
    bool quoted_ = false;
    bool separatorOpen_ = false;  ///< a comma next would only end the last value, not be a null
    std::int32_t repeatsLeft_ = 0;
};

}  // namespace

void readList(Records& records, InItems items) {
    ListReader reader{records};
    for (ItemCursor cursor{items}; !cursor.done() && reader.advance();) {
        reader.store(cursor.take(1));
    }
}

}  // namespace recio
