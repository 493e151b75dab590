#include "recio/field_in.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "recio/chars.h"

namespace recio {
namespace {

/// Beyond every 32-bit value, and far from overflowing 64 bits.
constexpr std::int64_t huge = std::int64_t{1} << 40;

/// Takes a sign off the front of `text`; true for a minus.
bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

std::string_view takeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

/// The value of `digits`, at most `huge`. A character that is no digit fails with `invalid`.
std::int64_t valueOf(std::string_view digits, std::int64_t radix, Status invalid) {
    std::int64_t value = 0;
    for (const char c : digits) {
        const char letter = upper(c);
        const bool isLetter = letter >= 'A' && letter <= 'Z';
        const int digit = isLetter ? letter - 'A' + 10 : c - '0';
        if (!(isLetter || isDigit(c)) || digit >= radix) throw Failure{invalid};
        value = std::min(value * radix + digit, huge);
    }
    return value;
}

/// A real as it was written.
struct Numeral {
    bool negative;
    std::string_view whole;                    ///< the digits before the point
    std::optional<std::string_view> fraction;  ///< the digits after it, if there is a point
    std::optional<std::int64_t> exponent;
};

std::int64_t parseExponent(std::string_view text) {
    if (isExponentLetter(text.front())) text.remove_prefix(1);
    const bool negative = takeSign(text);
    if (text.empty()) throw Failure{Status::badReal};
    const std::int64_t power = valueOf(text, 10, Status::badReal);
    return negative ? -power : power;
}

Numeral parseNumeral(std::string_view text) {
    Numeral numeral{};
    numeral.negative = takeSign(text);
    numeral.whole = takeDigits(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        numeral.fraction = takeDigits(text);
    }
    if (text.empty()) return numeral;
    const bool hasDigits = !numeral.whole.empty() || !numeral.fraction.value_or("").empty();
    if (!hasDigits) throw Failure{Status::badReal};
    numeral.exponent = parseExponent(text);
    return numeral;
}

/// The `Real` nearest to the digits of `whole` and `fraction` together, times 10^`power`.
template <class Real>
Real nearest(std::string_view whole, std::string_view fraction, std::int64_t power) {
    constexpr std::size_t mostDigits = 120;  // enough to settle any tie between two floats
    std::array<char, mostDigits + 24> text{};
    std::size_t count = 0;
    for (const std::string_view digits : {whole, fraction}) {
        for (const char digit : digits) {
            if (count == mostDigits) {
                ++power;
            } else if (count > 0 || digit != '0') {
                text[count++] = digit;
            }
        }
    }
    if (count == 0) return 0;
    text[count] = 'e';
    const char* const end = std::to_chars(&text[count + 1], &text.back(), power).ptr;
    Real value = 0;
    const bool outOfRange = std::from_chars(text.data(), end, value).ec != std::errc{};
    if (outOfRange && power + static_cast<std::int64_t>(count) > 0)
        throw Failure{Status::realRange};
    return value;
}

}  // namespace

std::int32_t parseInteger(std::string_view text) {
    const bool negative = takeSign(text);
    std::int64_t radix = 10;
    if (const std::size_t mark = text.find('#'); mark != std::string_view::npos) {
        radix = mark == 0 ? 16 : valueOf(text.substr(0, mark), 10, Status::badInteger);
        if (radix < 2 || radix > 36) throw Failure{Status::badInteger};
        text.remove_prefix(mark + 1);
    }
    const std::int64_t magnitude = valueOf(text, radix, Status::badInteger);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!std::in_range<std::int32_t>(value)) throw Failure{Status::integerRange};
    return static_cast<std::int32_t>(value);
}

void getReal(std::string_view text, const InItem& real, int decimals, int scale) {
    const Numeral numeral = parseNumeral(text);
    const std::string_view fraction = numeral.fraction.value_or("");
    const std::int64_t places = numeral.fraction ? std::ssize(fraction) : decimals;
    const std::int64_t power = numeral.exponent.value_or(-scale) - places;
    const auto set = [&](auto magnitude) { real.set(numeral.negative ? -magnitude : magnitude); };
    if (real.size == sizeof(float)) {
        set(nearest<float>(numeral.whole, fraction, power));
    } else {
        set(nearest<double>(numeral.whole, fraction, power));
    }
}

void getHexadecimal(std::string_view text, const InItem& integer) {
    const std::int64_t bits = valueOf(text, 16, Status::badHexadecimal);
    if (bits >> (8 * integer.size) != 0) throw Failure{Status::integerRange};
    std::memcpy(integer.data, &bits, integer.size);
}

void getLogical(std::string_view text, const InItem& logical) {
    if (text.empty()) return logical.set(false);
    if (text.size() > 1 && text.front() == '.') text.remove_prefix(1);
    const char letter = upper(text.front());
    if (letter != 'T' && letter != 'F') throw Failure{Status::badLogical};
    logical.set(letter == 'T');
}

}  // namespace recio
