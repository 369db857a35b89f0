/*
 * Converts between reals, int32 and text. Input beyond the range wraps, is held at a limit or
 * becomes NaN, depending on the function.
 */
#include "runtime/core/Numbers.h"

#include "runtime/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

std::int32_t toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder lies within 2^32 of zero and so fits an int64; narrowing then wraps it:
    // 4294967295 gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

std::int32_t addHeld(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which would otherwise print its sign.
    if (value == 0)
        return "0";
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 48> text{};
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format).ptr};
}

double parseNumber(std::string_view text)
{
    const auto digits = trimmed(text);
    if (digits.empty())
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, so "12px" gives NaN, as does "1e999", which is
    // out of range.
    return error == std::errc() && end == digits.data() + digits.size() ? value : std::nan("");
}

} // namespace runtime
