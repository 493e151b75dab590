// Units of length. Each factor is the float nearest to it, as the arithmetic rule has it.
#pragma once

namespace arith {

constexpr float metresPerTenthOfFoot = 0.03048F;
constexpr float metresPerCentimetre = 0.01F;
constexpr float feetPerMetre = 3.2808399F;

constexpr float kmPerTenthOfFoot = 3.048E-5F;
constexpr float kmPerCentimetre = 1.0E-5F;
constexpr float kmPerMetre = 0.001F;
constexpr float feetPerKm = 3280.84F;
constexpr float metresPerKm = 1000.0F;

}  // namespace arith
