/*
 * Reads colour sets from text, cutting it into sets and those into colours, each of which colorOf
 * turns into a number.
 */
#include "game/gameplay/tools/drawing/colorselector/ColorSet.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"

#include <charconv>

namespace game {

namespace {

std::int32_t colorOf(std::string_view part)
{
    const std::string text = runtime::trimmed(part);
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint32_t value = 0;
        const auto digits = text.substr(2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // The digits must be used up to the end: "0xFF00" gives 65280, while "0x" alone, "0x12G"
        // and a value too large for 32 bits give 0.
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty()
                   ? static_cast<std::int32_t>(value)
                   : 0;
    }
    return runtime::toInt32(runtime::parseNumber(text));
}

} // namespace

std::vector<ColorSet> ColorSet::parseColorSets(std::string_view text)
{
    std::vector<ColorSet> sets;
    if (text.empty())
        return sets;
    for (const auto& piece : runtime::split(text, "|")) {
        std::vector<std::int32_t> colors;
        for (const auto& part : runtime::split(piece, ";"))
            colors.push_back(colorOf(part));
        // The number of colours is not checked here: a piece with three parts makes a set of
        // three.
        sets.emplace_back(std::move(colors));
    }
    return sets;
}

} // namespace game
