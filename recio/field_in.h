// Conversion of the characters gathered from one field, or of one free-format value, into an
// element of an item. The text holds no blanks; an empty one, or a sign alone, is zero.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "recio/chars.h"
#include "recio/item.h"
#include "recio/status.h"

namespace recio {

constexpr bool isExponentLetter(char c) {
    return upper(c) == 'E' || upper(c) == 'D';
}

/// An optional sign, then decimal digits or r#digits in the radix r (16 if left out).
std::int32_t parseInteger(std::string_view text);

/// Stores `value` into an element of an integer item, if that can hold it.
inline void setInteger(const InItem& integer, std::int32_t value) {
    if (integer.size == sizeof(std::int32_t)) {
        integer.set(value);
    } else if (integer.size == sizeof(std::int16_t) && std::in_range<std::int16_t>(value)) {
        integer.set(static_cast<std::int16_t>(value));
    } else if (integer.size == sizeof(std::int8_t) && std::in_range<std::int8_t>(value)) {
        integer.set(static_cast<std::int8_t>(value));
    } else {
        throw Failure{Status::integerRange};
    }
}

/// Without a point of its own, the last `decimals` digits of `text` are decimals; without an
/// exponent of its own, it is divided by ten to the power `scale`.
void getReal(std::string_view text, const InItem& real, int decimals = 0, int scale = 0);

void getHexadecimal(std::string_view text, const InItem& integer);

/// T or F, after an optional point; whatever follows is ignored.
void getLogical(std::string_view text, const InItem& logical);

}  // namespace recio
