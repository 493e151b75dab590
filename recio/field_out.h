// Editing of one value into one field. A value stands at the right of its field; one that does not
// fit fills the field with asterisks.
#pragma once

#include <cstdint>
#include <span>

#include "recio/item.h"

namespace recio {

/// A real as decimal digits: 0.dddd... x 10^exponent.
struct Decimal {
    std::uint64_t digits;  ///< the first 16 significant digits, or 0
    int exponent;          ///< how many digits stand before the point: 0 for 0.5 and for zero
    int precision;         ///< how many digits may be shown: 7 of a float, 16 of a double
    bool negative;
};

/// The decimal form of an element of a real item. One that is not finite fails.
Decimal decimalOf(const OutItem& real);

/// The value of an element of an integer item of any size.
std::int32_t integerOf(const OutItem& integer);

/// What a layout has set for the numeric fields that follow.
struct NumberStyle {
    bool plus = false;  ///< positive values show their sign
    int scale = 0;      ///< the power of ten of `kP`
};

void putInteger(std::span<char> field, std::int32_t value, int leastDigits, NumberStyle style = {});
void putHexadecimal(std::span<char> field, const OutItem& integer, int leastDigits);
void putLogical(std::span<char> field, bool value);

/// The first characters of `text` if it is too long for the field.
void putText(std::span<char> field, std::span<const char> text);

/// Halves round away from zero, and no zero stands before the point unless nothing follows it.
void putFixed(std::span<char> field, Decimal value, int decimals, NumberStyle style = {});

/// `letter` introduces the exponent.
void putExponent(std::span<char> field, Decimal value, int decimals, char letter,
                 NumberStyle style);

/// `significant` digits: in the fixed form where they reach the point, else with an exponent.
void putGeneral(std::span<char> field, Decimal value, int significant, NumberStyle style);

}  // namespace recio
