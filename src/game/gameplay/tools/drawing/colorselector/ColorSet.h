#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

/// The four colours of one palette, 0xRRGGBB each.
class ColorSet {
public:
    ColorSet() = default;
    explicit ColorSet(std::vector<std::int32_t> colors) : m_colors(std::move(colors)) {}

    /// "255;0;0;0|1;2;3;4": sets apart by "|", colours by ";", each decimal or "0x" hexadecimal; a colour that is
    /// not a number is black. An empty text holds no set.
    static std::vector<ColorSet> parseColorSets(std::string_view text);

    const std::vector<std::int32_t>& colors() const { return m_colors; }
    void setColors(std::vector<std::int32_t> colors) { m_colors = std::move(colors); }

    bool operator==(const ColorSet&) const = default;

private:
    std::vector<std::int32_t> m_colors;
};

} // namespace game
