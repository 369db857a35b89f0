#pragma once

#include "game/gameplay/tools/drawing/colorselector/ColorSet.h"
#include "game/layout/Popup.h"

#include <vector>

namespace vantorix {
class UIComponent;
}

namespace game {

class ColorPalette;

/// The colours the drawer owns: black and one palette per colour set side by side, or black alone while there is no
/// set, each with the button that opens the colour sets for sale.
class ColorSelectorView : public Popup {
public:
    static constexpr std::string_view COLOR_SELECTED = "colorselected";
    static constexpr std::string_view ADD_COLORS = "addColors";

    void initialize(std::shared_ptr<runtime::Container> container) override;
    using View::initialize;
    /// The colour chosen last.
    std::int32_t color() const { return m_color; }
    /// A set that a palette shows already is not shown twice.
    void setColorSets(const std::vector<ColorSet>& sets);
    void addColorSet(const ColorSet& set);
    int paletteCount() const { return m_paletteColorCount; }

private:
    void addPalette(const ColorSet& set);
    void refreshLayout();
    void onColor(const runtime::Event& event);
    void choose(std::int32_t color);

    std::int32_t m_color = 0;
    std::shared_ptr<vantorix::UIComponent> m_colorSelectSingle;
    std::shared_ptr<vantorix::UIComponent> m_colorSelectMultiple;
    std::shared_ptr<vantorix::UIComponent> m_paletteContainer;
    runtime::Rect m_containerRect;
    std::shared_ptr<vantorix::UIComponent> m_background;
    runtime::Rect m_borderRect;
    /// Black stays at the background's left edge and the add button at its right, as designed.
    std::shared_ptr<vantorix::UIComponent> m_blackChip;
    double m_blackChipInset = 0;
    std::shared_ptr<vantorix::UIComponent> m_addButton;
    double m_addButtonInset = 0;
    int m_paletteColorCount = 0;
    std::vector<std::shared_ptr<ColorPalette>> m_palettes;
    std::vector<ColorSet> m_shownSets;
};

} // namespace game
