#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "recio/chars.h"
#include "recio/field_in.h"
#include "recio/formatted.h"

namespace recio {
namespace {

/// The value of a field of the usual kind: blanks, perhaps a minus, then a few digits up to its
/// end. Such a field reads alike in both blank modes and needs no gathering.
std::optional<std::int32_t> plainValue(std::string_view field) {
    constexpr std::size_t widestSafe = 9;
    if (field.size() > widestSafe) return std::nullopt;
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    const bool negative = i < field.size() && field[i] == '-';
    if (negative) ++i;
    std::int32_t magnitude = 0;
    for (; i < field.size(); ++i) {
        if (!isDigit(field[i])) return std::nullopt;
        magnitude = magnitude * 10 + (field[i] - '0');
    }
    if (negative && magnitude == 0) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

/// A plain field with `decimals` implied decimals, where one division gives the nearest float
/// because both its operands are exact.
std::optional<float> plainReal(std::string_view field, int decimals) {
    constexpr std::array powersOfTen{1.0F, 1.0E1F, 1.0E2F, 1.0E3F, 1.0E4F, 1.0E5F, 1.0E6F};
    constexpr std::int32_t largestExact = 1 << 24;
    const std::optional<std::int32_t> value = plainValue(field);
    const auto power = static_cast<std::size_t>(decimals);
    if (!value || std::abs(*value) > largestExact || power >= powersOfTen.size()) return {};
    return static_cast<float>(*value) / powersOfTen[power];
}

/// A field may be filled with zeros up to its sign: 00-12 is -12.
std::string_view withoutZeroFill(std::string_view text) {
    const std::string_view rest = trimLeft(text, "0");
    return rest.find_first_of("+-#") == 0 ? rest : text;
}

/// What D and E are in a numeric field.
enum class Letters { exponents, digits };

class Reader {
public:
    Reader(Records& records, Blanks blanks)
        : records_{records}, blanks_{blanks}, line_{records.neededRecord()} {}

    void edit(const Descriptor& field, const InItem& elements) {
        if (field.code == Code::integer) return getIntegers(field.width, elements);
        for (std::size_t i = 0; i < elements.count; ++i) get(field, elements.element(i));
    }

    void control(const Descriptor& descriptor) {
        switch (descriptor.code) {
            case Code::literal: throw Failure{Status::literalOnInput};
            case Code::skip: skip(descriptor.width); break;
            case Code::right: position_ += descriptor.width; break;
            case Code::left: position_ -= std::min(position_, descriptor.width); break;
            case Code::column: position_ = descriptor.width - 1; break;
            case Code::scale: scale_ = descriptor.digits; break;
            case Code::blanksIgnored: blanks_ = Blanks::ignored; break;
            case Code::blanksZero: blanks_ = Blanks::zeros; break;
            case Code::nextRecord:
                line_ = records_.neededRecord();
                position_ = 0;
                break;
            default: break;
        }
    }

private:
    void get(const Descriptor& field, const InItem& element) {
        switch (field.code) {
            case Code::text: return getText(field.width, element.bytes());
            case Code::hexadecimal:
                return getHexadecimal(gather(field.width, Letters::digits), element);
            case Code::logical: return getLogical(gather(field.width), element);
            default: return getDecimal(field, element);
        }
    }

    void getIntegers(std::size_t width, const InItem& elements) {
        for (std::size_t i = 0; i < elements.count; ++i) {
            const std::optional<std::int32_t> plain =
                holds(width) ? plainValue(peek(width)) : std::nullopt;
            if (plain) position_ += width;
            setInteger(elements.element(i), plain ? *plain : parseInteger(gather(width)));
        }
    }

    void getDecimal(const Descriptor& field, const InItem& real) {
        if (holds(field.width) && real.size == sizeof(float) && scale_ == 0) {
            if (const std::optional<float> plain = plainReal(peek(field.width), field.digits)) {
                position_ += field.width;
                return real.set(*plain);
            }
        }
        getReal(gather(field.width), real, field.digits, scale_);
    }

    /// Of a field wider than the value, the last columns are kept.
    void getText(std::size_t width, std::span<char> value) {
        const std::size_t kept = width == 0 ? value.size() : std::min(width, value.size());
        if (width > kept) position_ += width - kept;
        assignPadded(value, holds(1) ? line_.substr(position_, kept) : "");
        position_ += kept;
    }

    /// The characters of a numeric field that count. A comma or the line end ends it early.
    std::string_view gather(std::size_t width, Letters letters = Letters::exponents) {
        gathered_.clear();
        char previous = ' ';
        for (std::size_t i = 0; i < width && (holds(1) || records_.isPadded()); ++i) {
            const char c = holds(1) ? line_[position_] : ' ';
            ++position_;
            if (c == ',') break;
            if (!isBlank(c)) {
                gathered_ += c;
            } else if (blanks_ == Blanks::zeros && !gathered_.empty() &&
                       (letters == Letters::digits || !isExponentLetter(previous))) {
                gathered_ += '0';
            }
            previous = c;
        }
        return withoutZeroFill(gathered_);
    }

    /// Unlike a tabulation, this goes no farther than the end of the line.
    void skip(std::size_t width) {
        if (holds(width) || records_.isPadded()) {
            position_ += width;
        } else {
            position_ = std::max(position_, line_.size());
        }
    }

    [[nodiscard]] bool holds(std::size_t width) const { return position_ + width <= line_.size(); }

    /// The next `width` columns, which the line must hold.
    [[nodiscard]] std::string_view peek(std::size_t width) const {
        return {&line_[position_], width};
    }

    Records& records_;
    Blanks blanks_;
    std::string_view line_;
    std::size_t position_ = 0;  ///< may lie beyond the end of the line
    int scale_ = 0;
    std::string gathered_;
};

}  // namespace

void readFormatted(Records& records, Blanks blanks, const Layout& layout, InItems items) {
    Reader reader{records, blanks};
    layout.interpret(items, reader);
}

}  // namespace recio
