/*
 * Shows up to four colours as tinted chips and reports a pressed square through a
 * ColorPaletteEvent. setColors decides which chips are visible, and onSquare reads that visibility
 * to tell a colour from an empty square.
 */
#include "game/gameplay/tools/drawing/colorselector/ColorPalette.h"

#include "game/gameplay/tools/drawing/colorselector/ColorPaletteEvent.h"
#include "runtime/display/Container.h"

namespace game {

void ColorPalette::initComponent()
{
    DisplayUIContainer::initComponent();
    for (int square = 0; square < SQUARES; ++square) {
        const auto name = "colorSquare_" + std::to_string(square + 1);
        getChildByPath(name, vantorix::UIComponent::INTERFACE)->onClick(this, [this, square] { onSquare(square); });
        m_chips[static_cast<std::size_t>(square)] = getChildByPath(name + ".chip", vantorix::UIComponent::INTERFACE);
    }
    setColors();
}

void ColorPalette::setColors(const std::optional<std::vector<std::int32_t>>& colors)
{
    for (std::size_t square = 0; square < m_chips.size(); ++square) {
        const auto& chip = m_chips[square];
        const bool shown = colors && square < colors->size();
        chip->setVisible(shown);
        if (!shown)
            continue;
        // Keeps the low 24 bits, so 0xFF112233 becomes 0x112233 and a stored colour can't equal
        // the -1 that stands for none.
        m_colors[square] = (*colors)[square] & 0xFFFFFF;
        chip->content()->setColorTransform(runtime::ColorTransform::tint(static_cast<runtime::Rgb>(m_colors[square])));
    }
}

void ColorPalette::onSquare(int square)
{
    const auto index = static_cast<std::size_t>(square);
    // A hidden chip's entry in m_colors may still hold an earlier colour, so visibility decides.
    dispatch(ColorPaletteEvent(ColorPaletteEvent::COLOR_SELECTED, m_chips[index]->visible() ? m_colors[index] : -1));
}

} // namespace game
