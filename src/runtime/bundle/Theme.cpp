/*
 * Theme lookups share one helper that throws for a missing name, while a colour reference starting
 * with # is parsed instead. Lightening and darkening are one blend, towards white or black.
 */
#include "runtime/bundle/Theme.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace runtime {
namespace {

template <class Map>
const auto& lookUp(const Map& map, std::string_view name, std::string_view kind)
{
    const auto found = map.find(name);
    if (found == map.end())
        throw std::invalid_argument(fmt::format(R"(the theme has no {} "{}")", kind, name));
    return found->second;
}

// Mixes each 8-bit channel on its own; part must lie between 0 and 1, or a channel can spill into
// its neighbours. For 0x204060 halfway to white, red goes from 32 to 143.5, rounded to 144, and
// the result is 0x90A0B0.
Rgb blend(Rgb color, Rgb towards, double part)
{
    Rgb result = 0;
    for (const int shift : {16, 8, 0}) {
        const double from = (color >> shift) & 0xFF;
        const double to = (towards >> shift) & 0xFF;
        result |= static_cast<Rgb>(std::lround(from + (to - from) * part)) << shift;
    }
    return result;
}

} // namespace

Rgb Theme::color(std::string_view reference) const
{
    if (!reference.starts_with('#'))
        return lookUp(m_colors, reference, "colour");
    const auto digits = reference.substr(1);
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(std::string(digits), &used, 16);
    } catch (const std::logic_error&) {
    }
    // Parsing stops at the first non-hex character, so "#12345G" leaves used at 5; if stoul
    // throws, used is still 0.
    if (digits.size() != 6 || used != 6)
        throw std::invalid_argument(fmt::format(R"("{}" is not a colour of the form #RRGGBB)", reference));
    return static_cast<Rgb>(value);
}

const Theme::TextStyle& Theme::style(std::string_view name) const
{
    return lookUp(m_styles, name, "text style");
}

double Theme::measure(std::string_view name) const
{
    return lookUp(m_measures, name, "measure");
}

const std::string& Theme::icon(std::string_view name) const
{
    return lookUp(m_icons, name, "icon");
}

Rgb lighter(Rgb color, double part)
{
    return blend(color, 0xFFFFFF, part);
}

Rgb darker(Rgb color, double part)
{
    return blend(color, 0, part);
}

} // namespace runtime
