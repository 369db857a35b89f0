#pragma once

#include "runtime/core/Event.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace game {

/// A palette's square was pressed: its colour, or -1 for a square without one.
class ColorPaletteEvent : public runtime::Event {
public:
    static constexpr std::string_view COLOR_SELECTED = "colorSelected";

    explicit ColorPaletteEvent(std::string_view type, std::int32_t color = -1) : Event(type), m_color(color) {}

    std::int32_t color() const { return m_color; }
    ColorPaletteEvent clone() const { return ColorPaletteEvent(type(), m_color); }
    std::string toString() const { return fmt::format(R"([ColorPaletteEvent type="{}" color={}])", type(), m_color); }

private:
    std::int32_t m_color;
};

} // namespace game
