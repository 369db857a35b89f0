#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// Cuts toward zero and wraps; NaN and the infinities give 0.
std::int32_t toInt32(double value);
/// The sum, held at the least or the most that an int32 holds: a count that a server sends may be any.
std::int32_t addHeld(std::int32_t a, std::int32_t b);

/// The shortest text that reads back as the same real: "3", "0.25", "NaN", "Infinity".
std::string numberText(double value);

/// The real that the whole text spells, blanks around it aside: 0 for an empty text, NaN for anything else.
double parseNumber(std::string_view text);

} // namespace runtime
