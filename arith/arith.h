// The arithmetic rule of the package: reals are stored as `float`; an expression of more than one
// operation is evaluated in `Wide` and rounded once, when it is stored.
#pragma once

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace arith {

#ifdef GRAVITY_WIDE_LONG_DOUBLE
using Wide = long double;
#else
using Wide = double;
#endif

/// An integer as an operand of a wide expression.
constexpr Wide wide(std::int64_t value) {
    return static_cast<Wide>(value);
}

/// A wide result, rounded for storage.
constexpr float stored(Wide value) {
    return static_cast<float>(value);
}

constexpr Wide square(Wide value) {
    return value * value;
}

/// `value` cut toward zero. One that no 32-bit integer holds is an invalid operation: it raises the
/// floating-point flag, which ends the program before its next write, and gives 0 meanwhile.
inline std::int32_t truncated(Wide value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);
    std::feraiseexcept(FE_INVALID);
    return 0;
}

/// The integer nearest to `value`, halves away from zero.
inline std::int32_t nint(Wide value) {
    return truncated(value + std::copysign(Wide{0.5}, value));
}

/// The 32-bit integer nearest to `value`, for printing: at the limits it fills a field with
/// asterisks, as the true value would.
constexpr std::int32_t saturated(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace arith
