#include "game/gameplay/tools/drawing/colorselector/ColorSet.h"

#include "runtime/core/Numbers.h"

#include <charconv>
#include <string>

namespace game {

namespace {

std::int32_t colorOf(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.starts_with("0x") || text.starts_with("0X")) {
        std::uint32_t value = 0;
        const auto digits = text.substr(2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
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
    for (std::size_t begin = 0;;) {
        const auto end = text.find('|', begin);
        const auto piece = text.substr(begin, end - begin);
        std::vector<std::int32_t> colors;
        for (std::size_t from = 0;;) {
            const auto to = piece.find(';', from);
            colors.push_back(colorOf(piece.substr(from, to - from)));
            if (to == std::string_view::npos)
                break;
            from = to + 1;
        }
        sets.emplace_back(std::move(colors));
        if (end == std::string_view::npos)
            return sets;
        begin = end + 1;
    }
}

} // namespace game
