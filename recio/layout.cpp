/*
 * Compiles layout text into a flat list of descriptors in one pass from left to right. A scanner
 * delivers symbols; the compiler reads an element with its leading number, appends its descriptor,
 * and at a closing parenthesis copies the group until its repetitions stand in the list. Literals
 * share one string, to which descriptors refer by offset. Text that breaks a rule throws a
 * `Failure` with its own status.
 */
#include "recio/layout.h"

#include <algorithm>
#include <optional>

#include "recio/chars.h"

namespace recio {
namespace {

constexpr std::size_t largestNumber = 32767;
constexpr std::size_t mostDescriptors = 32767;
// Counts open groups without the outermost parentheses.
constexpr std::size_t deepestNesting = 16;

/// The text of a layout as a stream of symbols. Outside literals, blanks and case mean nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_{text} {}

    // Drops leading blanks as a side effect. `peek`, `take` and `accept` rely on this to skip
    // them.
    bool atEnd() {
        rest_ = trimLeft(rest_, " \t");
        return rest_.empty();
    }

    char peek() {
        if (atEnd()) throw Failure{Status::layoutUnclosed};
        return upper(rest_.front());
    }

    char take() {
        const char symbol = peek();
        rest_.remove_prefix(1);
        return symbol;
    }

    bool accept(char symbol) {
        if (atEnd() || peek() != symbol) return false;
        take();
        return true;
    }

    // Blanks between digits vanish, so "1 2" reads as 12. The limit is tested after each digit,
    // long before the value could overflow. Text that ends here fails as unclosed, because `peek`
    // throws.
    std::optional<std::size_t> optionalNumber() {
        if (!isDigit(peek())) return std::nullopt;
        std::size_t value = 0;
        while (isDigit(peek())) {
            value = value * 10 + static_cast<std::size_t>(take() - '0');
            if (value > largestNumber) throw Failure{Status::layoutNumberTooLarge};
        }
        return value;
    }

    std::size_t number() {
        const std::optional<std::size_t> value = optionalNumber();
        if (!value) throw Failure{Status::layoutNumberExpected};
        return *value;
    }

    /// Appends the literal whose opening apostrophe has been taken.
    void literal(std::string& text) {
        // Works on `rest_` directly, since blanks and case count inside a literal. For it''s' the
        // first round appends "it" and one apostrophe for the doubled pair; the second appends "s"
        // and returns.
        while (true) {
            const std::size_t end = rest_.find('\'');
            if (end == std::string_view::npos) throw Failure{Status::layoutUnclosedLiteral};
            text += rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
            if (!rest_.starts_with('\'')) return;
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

private:
    std::string_view rest_;
};

std::size_t positive(std::size_t count) {
    if (count == 0) throw Failure{Status::layoutZeroCount};
    return count;
}

}  // namespace

class Layout::Compiler {
public:
    Compiler(std::string_view text, Layout& layout) : scanner_{text}, layout_{layout} {}

    void compile() {
        if (!scanner_.accept('(')) throw Failure{Status::layoutNoParenthesis};
        while (true) {
            // Commas are dropped wherever an element may begin, so they are optional and several
            // in a row do no harm.
            if (scanner_.accept(',')) continue;
            if (!scanner_.accept(')')) {
                element();
            } else if (!groups_.empty()) {
                closeGroup();
            } else {
                // With no group open, this parenthesis matches the first one, which was never
                // pushed as a group.
                break;
            }
        }
        if (!scanner_.atEnd()) throw Failure{Status::layoutTrailingText};
    }

private:
    struct Group {
        // An index, because the vector may move its elements as it grows.
        std::size_t first;  ///< its first descriptor
        std::size_t repeat;
    };

    /// A descriptor or the opening of a group, with the number before it.
    void element() {
        const bool negative = scanner_.accept('-');
        const bool hasSign = negative || scanner_.accept('+');
        const std::optional<std::size_t> count = scanner_.optionalNumber();
        const char symbol = scanner_.take();
        // Handled ahead of the sign and zero checks, since the number here is a factor and not a
        // count: -2P and 0P are valid.
        if (symbol == 'P') {
            if (!count) throw Failure{Status::layoutNumberExpected};
            const int factor = static_cast<int>(*count);
            return add({Code::scale, 0, negative ? -factor : factor});
        }
        if (hasSign) throw Failure{Status::layoutSignNotAllowed};

        const std::size_t repeat = positive(count.value_or(1));
        if (symbol == '(') return openGroup(repeat);
        // The number becomes the width, so 3X is one descriptor that skips three columns.
        if (symbol == 'X') return add({Code::skip, repeat});
        if (symbol == '/') {
            for (std::size_t i = 0; i < repeat; ++i) add({Code::nextRecord});
            return;
        }
        Descriptor next = descriptor(symbol);
        // Tests whether a number was written, not its value, so even a 1 before a literal is
        // refused.
        if (count && !next.isField()) throw Failure{Status::layoutRepeatNotAllowed};
        next.repeat = repeat;
        add(next);
    }

    Descriptor descriptor(char symbol) {
        switch (symbol) {
            // Width 0 marks a missing number. A written A0 fails in `positive`, so the two cannot
            // be confused.
            case 'A': return {Code::text, isDigit(scanner_.peek()) ? width() : 0};
            case 'I': return integerField(Code::integer);
            case 'Z': return integerField(Code::hexadecimal);
            case 'L': return {Code::logical, width()};
            case 'F': return realField(Code::fixed);
            case 'E': return realField(Code::exponent);
            case 'D': return realField(Code::doubleExponent);
            case 'G': return realField(Code::general);
            case '\'': return literal();
            case '\\': return {Code::keepOpen};
            case ':': return {Code::endIfDone};
            case 'T':
                if (scanner_.accept('L')) return {Code::left, width()};
                if (scanner_.accept('R')) return {Code::right, width()};
                return {Code::column, width()};
            case 'S':
                if (scanner_.accept('P')) return {Code::plusShown};
                if (scanner_.accept('S')) return {Code::plusHidden};
                break;
            case 'B':
                if (scanner_.accept('N')) return {Code::blanksIgnored};
                if (scanner_.accept('Z')) return {Code::blanksZero};
                break;
            default: break;
        }
        throw Failure{Status::layoutUnknownDescriptor};
    }

    std::size_t width() { return positive(scanner_.number()); }

    Descriptor integerField(Code code) {
        const std::size_t columns = width();
        // Without a point the least number of digits is 1; I5.3 gives 3. Zero is accepted after
        // the point, unlike for the width.
        return {code, columns, scanner_.accept('.') ? static_cast<int>(scanner_.number()) : 1};
    }

    Descriptor realField(Code code) {
        const std::size_t columns = width();
        if (!scanner_.accept('.')) throw Failure{Status::layoutPointExpected};
        return {code, columns, static_cast<int>(scanner_.number())};
    }

    Descriptor literal() {
        const std::size_t start = layout_.literals_.size();
        scanner_.literal(layout_.literals_);
        // The width is the growth of the store, so a doubled apostrophe counts once: 'it''s' has
        // width 4.
        return {.code = Code::literal, .width = layout_.literals_.size() - start, .start = start};
    }

    void openGroup(std::size_t repeat) {
        if (groups_.size() == deepestNesting) throw Failure{Status::layoutTooDeep};
        // Each top-level group overwrites this, so the last one wins; without groups it stays 0,
        // the whole layout. In (I3,2(F5.1)) it is 1, the first of the two copies.
        if (groups_.empty()) layout_.reversion_ = layout_.descriptors_.size();
        groups_.push_back({layout_.descriptors_.size(), repeat});
    }

    /// Writes out the repetitions of the innermost group.
    void closeGroup() {
        const Group group = groups_.back();
        groups_.pop_back();
        // Fixed before the list grows: 3 descriptors with repeat 4 need 9 more. Inner groups are
        // already written out by now, and an empty group adds nothing.
        const std::size_t copies = (layout_.descriptors_.size() - group.first) * (group.repeat - 1);
        // The index runs on into copies just added, which repeats the pattern. `add` takes its
        // argument by value, so the element survives a reallocation of the vector.
        for (std::size_t i = 0; i < copies; ++i) add(layout_.descriptors_[group.first + i]);
    }

    void add(Descriptor next) {
        if (layout_.descriptors_.size() == mostDescriptors) throw Failure{Status::layoutTooLong};
        layout_.descriptors_.push_back(next);
    }

    Scanner scanner_;
    Layout& layout_;
    std::vector<Group> groups_;  ///< those still open, the innermost last
};

Layout::Layout(std::string_view text) {
    Compiler{text, *this}.compile();
    // Must follow compilation, which sets both the list and the reversion point. Without a field
    // from there on, going back would use up no items and the loop in `interpret` would not end,
    // so it fails instead.
    canRevert_ =
        std::ranges::any_of(std::span{descriptors_}.subspan(reversion_), &Descriptor::isField);
}

}  // namespace recio
