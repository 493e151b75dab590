#include "recio/field_out.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "recio/status.h"

namespace recio {
namespace {

constexpr int decimalDigits = 16;
constexpr int floatDigits = 7;
constexpr std::size_t exponentColumns = 4;

constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, decimalDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr std::uint64_t tenTo(int power) {
    return powersOfTen[static_cast<std::size_t>(power)];
}

/// Fills a field from its right end.
class Backfill {
public:
    explicit Backfill(std::span<char> field) : field_{field}, room_{field.size()} {}

    void put(char c) {
        if (room_ == 0) {
            overflow_ = true;
        } else {
            field_[--room_] = c;
        }
    }

    template <unsigned Radix = 10>
    void putDigits(std::uint64_t value, int least) {
        for (; value != 0 || least > 0; --least) {
            const std::uint64_t digit = value % Radix;
            value /= Radix;
            put(static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
        }
    }

    void putSign(bool negative, NumberStyle style) {
        if (negative || style.plus) put(negative ? '-' : '+');
    }

    void overflow() { overflow_ = true; }

    void finish() {
        if (overflow_) {
            std::ranges::fill(field_, '*');
        } else {
            while (room_ > 0) field_[--room_] = ' ';
        }
    }

private:
    std::span<char> field_;
    std::size_t room_;
    bool overflow_ = false;
};

Decimal anyDecimal(double value, int precision) {
    if (!std::isfinite(value)) throw Failure{Status::invalidOperation};
    Decimal decimal{0, 0, precision, value < 0};
    if (value == 0) return decimal;

    std::array<char, 32> text{};  // d.ddddddddddddddde+dd
    std::to_chars(text.data(), &text.back(), std::abs(value), std::chars_format::scientific,
                  decimalDigits - 1);
    text[1] = text[0];
    const char* const letter = std::from_chars(&text[1], &text.back(), decimal.digits).ptr;
    std::from_chars(letter + (letter[1] == '+' ? 2 : 1), &text.back(), decimal.exponent);
    ++decimal.exponent;
    return decimal;
}

/// A float of everyday size times 10^12 or less is exact in a double. That gives its first eight
/// digits cheaply, and no later digit can affect the seven that may be shown.
Decimal floatDecimal(float value) {
    constexpr int kept = floatDigits + 1;
    constexpr int largestExactPower = 12;
    const double magnitude = std::abs(value);
    if (magnitude == 0) return {0, 0, floatDigits, false};
    if (magnitude < static_cast<double>(tenTo(kept))) {
        for (int shift = 0; shift <= largestExactPower; ++shift) {
            const double shifted = magnitude * static_cast<double>(tenTo(shift));
            if (shifted < static_cast<double>(tenTo(kept - 1))) continue;
            const std::uint64_t leading = static_cast<std::uint32_t>(shifted);
            return {leading * tenTo(decimalDigits - kept), kept - shift, floatDigits, value < 0};
        }
    }
    return anyDecimal(value, floatDigits);
}

/// `value` with `significant` digits, or as many as it may show; halves go away from zero.
Decimal rounded(Decimal value, int significant) {
    const std::uint64_t unit = tenTo(decimalDigits - std::min(significant, value.precision));
    value.digits = (value.digits + unit / 2) / unit * unit;
    if (value.digits == tenTo(decimalDigits)) {
        value.digits /= 10;
        ++value.exponent;
    }
    return value;
}

/// Sign, digits and point of a value that has been rounded to `decimals` places.
void putNumber(Backfill& out, const Decimal& value, int decimals, NumberStyle style) {
    const int shown = value.digits == 0 ? 0 : value.exponent + decimals;
    int zeros = std::max(shown - decimalDigits, 0);
    std::uint64_t rest = value.digits / tenTo(decimalDigits - shown + zeros);
    const auto putNextDigit = [&] {
        if (zeros > 0) {
            --zeros;
            out.put('0');
        } else {
            out.put(static_cast<char>('0' + rest % 10));
            rest /= 10;
        }
    };
    for (int i = 0; i < decimals; ++i) putNextDigit();
    out.put('.');
    if (decimals == 0) putNextDigit();
    while (rest != 0) putNextDigit();
    out.putSign(value.negative, style);
}

}  // namespace

Decimal decimalOf(const OutItem& real) {
    return real.size == sizeof(float) ? floatDecimal(real.get<float>())
                                      : anyDecimal(real.get<double>(), decimalDigits);
}

std::int32_t integerOf(const OutItem& integer) {
    if (integer.size == sizeof(std::int32_t)) return integer.get<std::int32_t>();
    if (integer.size == sizeof(std::int16_t)) return integer.get<std::int16_t>();
    return integer.get<std::int8_t>();
}

void putInteger(std::span<char> field, std::int32_t value, int leastDigits, NumberStyle style) {
    Backfill out{field};
    out.putDigits(static_cast<std::uint64_t>(std::abs(std::int64_t{value})), leastDigits);
    if (value != 0 || leastDigits > 0) out.putSign(value < 0, style);
    out.finish();
}

void putHexadecimal(std::span<char> field, const OutItem& integer, int leastDigits) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, integer.data, integer.size);
    Backfill out{field};
    out.putDigits<16>(bits, leastDigits);
    out.finish();
}

void putLogical(std::span<char> field, bool value) {
    Backfill out{field};
    out.put(value ? 'T' : 'F');
    out.finish();
}

void putText(std::span<char> field, std::span<const char> text) {
    const std::size_t shown = std::min(text.size(), field.size());
    std::ranges::fill(field.first(field.size() - shown), ' ');
    std::ranges::copy(text.first(shown), field.last(shown).begin());
}

void putFixed(std::span<char> field, Decimal value, int decimals, NumberStyle style) {
    value.exponent += style.scale;
    const int significant = value.exponent + decimals;
    // A value too small to take part in the rounding loses its sign as well.
    const Decimal shown = significant < 0 ? Decimal{} : rounded(value, significant);
    Backfill out{field};
    putNumber(out, shown, decimals, style);
    out.finish();
}

void putExponent(std::span<char> field, Decimal value, int decimals, char letter,
                 NumberStyle style) {
    // The scale factor is the number of digits before the point.
    const int places = style.scale > 0 ? decimals - style.scale + 1 : decimals;
    const int significant = places + style.scale;
    Backfill out{field};
    if (places < 0 || significant < 1) {
        out.overflow();
    } else {
        value = rounded(value, significant);
        const int power = value.digits == 0 ? 0 : value.exponent - style.scale;
        out.putDigits(static_cast<std::uint64_t>(std::abs(power)), 2);
        out.put(power < 0 ? '-' : '+');
        if (std::abs(power) < 100) out.put(letter);
        value.exponent = style.scale;
        putNumber(out, value, places, style);
    }
    out.finish();
}

void putGeneral(std::span<char> field, Decimal value, int significant, NumberStyle style) {
    const int whole = rounded(value, significant).exponent;
    if (value.digits == 0 || whole < 0 || whole > significant || field.size() <= exponentColumns) {
        return putExponent(field, value, significant, 'E', style);
    }
    putFixed(field.first(field.size() - exponentColumns), value, significant - whole, {style.plus});
    std::ranges::fill(field.last(exponentColumns), field.front() == '*' ? '*' : ' ');
}

}  // namespace recio
