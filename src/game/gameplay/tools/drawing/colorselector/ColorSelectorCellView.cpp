/*
 * Extends a list row with a palette that previews the colours parsed from the row's data.
 */
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorCellView.h"

#include "game/gameplay/tools/drawing/colorselector/ColorPalette.h"
#include "game/gameplay/tools/drawing/colorselector/ColorSet.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"

namespace game {

void ColorSelectorCellView::initialize(std::shared_ptr<runtime::Container> container)
{
    ListSelectorCellView::initialize(std::move(container));
    // A layout without a palette is accepted; setCellData then fills just the base row.
    m_palette = uiContainer()->optionalChild<ColorPalette>("palette");
}

void ColorSelectorCellView::setCellData(const ListSelectorCellData& data)
{
    ListSelectorCellView::setCellData(data);
    if (!m_palette)
        return;
    const auto sets = ColorSet::parseColorSets(data.data());
    // Data without a set clears the palette, so that colours from earlier data don't remain. Of
    // several sets, the first is shown.
    if (sets.empty())
        m_palette->setColors();
    else
        m_palette->setColors(sets.front().colors());
}

} // namespace game
