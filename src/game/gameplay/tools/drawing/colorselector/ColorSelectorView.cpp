/*
 * Binds the two layouts of the colour popup, black alone and black with palettes, and shows one of
 * them by how many sets have been added. Sets come in through setColorSets or addColorSet; both go
 * through addPalette and end in refreshLayout, which centres the palettes and fits the background
 * round them. A click in a palette or on black ends in choose, which stores the colour before the
 * event goes out, so a listener can read it from color(). initialize must run first, as it finds
 * the widgets and measures the designed geometry that later layouts start from.
 */
#include "game/gameplay/tools/drawing/colorselector/ColorSelectorView.h"

#include "game/AssetManager.h"
#include "game/gameplay/tools/drawing/colorselector/ColorPalette.h"
#include "game/gameplay/tools/drawing/colorselector/ColorPaletteEvent.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/NineSliceBitmap.h"

#include <algorithm>

namespace game {

namespace {

constexpr auto PALETTE_SYMBOL = "colorPalette";

} // namespace

void ColorSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& view = *uiContainer();
    m_colorSelectSingle = view.child<vantorix::UIContainer>("colorSelect_single");
    m_colorSelectMultiple = view.child<vantorix::UIContainer>("colorSelect_comp");
    m_paletteContainer = view.child<vantorix::UIContainer>("colorSelect_comp.palettes");
    m_background = view.child<vantorix::NineSliceBitmap>("colorSelect_comp.bg");
    // Both rectangles are measured before refreshLayout first moves a widget; it computes from
    // these designed values each time, so repeated calls do not add up.
    m_containerRect = m_paletteContainer->getRect(m_colorSelectMultiple.get());
    m_borderRect = m_background->getRect(m_colorSelectMultiple.get());
    m_blackChip = view.child<vantorix::UIComponent>("colorSelect_comp.blackChip");
    m_blackChipInset = m_blackChip->x() - m_borderRect.x;
    m_addButton = view.child<vantorix::UIComponent>("colorSelect_comp.addColor_btn");
    m_addButtonInset = m_borderRect.right() - m_addButton->x();
    m_palettes.clear();
    m_shownSets.clear();
    m_paletteColorCount = 0;
    // The layout brings two palettes of its own, which addPalette fills before it creates further
    // ones.
    for (const auto* name : {"colorSelect_comp.palettes.p1", "colorSelect_comp.palettes.p2"}) {
        auto palette = view.child<ColorPalette>(name);
        palette->addListener(ColorPaletteEvent::COLOR_SELECTED, this, &ColorSelectorView::onColor);
        m_palettes.push_back(std::move(palette));
    }
    for (const auto* layout : {"colorSelect_single", "colorSelect_comp"}) {
        view.onClick(std::string(layout) + ".addColor_btn", this, [this] { dispatch(ADD_COLORS); });
        view.onClick(std::string(layout) + ".blackChip", this, [this] { choose(0); });
    }
    refreshLayout();
}

void ColorSelectorView::setColorSets(const std::vector<ColorSet>& sets)
{
    for (const auto& set : sets)
        addPalette(set);
    refreshLayout();
}

void ColorSelectorView::addColorSet(const ColorSet& set)
{
    addPalette(set);
    refreshLayout();
}

void ColorSelectorView::addPalette(const ColorSet& set)
{
    // Sets are equal when their colours match in the same order, so the same colours in another
    // order get a palette of their own.
    if (std::ranges::find(m_shownSets, set) != m_shownSets.end())
        return;
    std::shared_ptr<ColorPalette> palette;
    // The count of filled palettes is also the index of the next one: at 0 and 1 the designed
    // palettes are used, at 2 a third is created and placed at twice its width.
    if (m_paletteColorCount >= static_cast<int>(m_palettes.size())) {
        auto bundle = AssetManager::instance()->getAsset(AssetManager::IN_GAME_ASSETS);
        palette = vantorix::services().getUIManager()->factory()->create<ColorPalette>(ColorPalette::INTERFACE,
                                                                                       bundle.get(), PALETTE_SYMBOL);
        palette->setX(palette->width() * m_paletteColorCount);
        palette->addListener(ColorPaletteEvent::COLOR_SELECTED, this, &ColorSelectorView::onColor);
        std::dynamic_pointer_cast<vantorix::UIContainer>(m_paletteContainer)->addChildByPath(*palette);
        m_palettes.push_back(palette);
    } else {
        palette = m_palettes[static_cast<std::size_t>(m_paletteColorCount)];
    }
    palette->setColors(set.colors());
    m_shownSets.push_back(set);
    ++m_paletteColorCount;
}

void ColorSelectorView::refreshLayout()
{
    const bool multiple = m_paletteColorCount > 0;
    m_colorSelectMultiple->setVisible(multiple);
    m_colorSelectSingle->setVisible(!multiple);
    if (!multiple)
        return;
    const double width = m_paletteContainer->width();
    // With a designed container at x 20 and 100 wide, and 160 wide now, x becomes 20 + 50 - 80 =
    // -10. A border designed at x 10 and 120 wide then moves to -20 and grows to 180.
    m_paletteContainer->setX(m_containerRect.x + m_containerRect.width / 2 - width / 2);
    m_background->setX(m_paletteContainer->x() - (m_containerRect.x - m_borderRect.x));
    m_background->setWidth(width + (m_borderRect.width - m_containerRect.width));
    m_blackChip->setX(m_background->x() + m_blackChipInset);
    m_addButton->setX(m_background->x() + m_background->width() - m_addButtonInset);
}

void ColorSelectorView::onColor(const runtime::Event& event)
{
    const auto color = static_cast<const ColorPaletteEvent&>(event).color();
    // An event with -1 is dropped: the last colour stays and no listener is told.
    if (color != -1)
        choose(color);
}

void ColorSelectorView::choose(std::int32_t color)
{
    m_color = color;
    dispatch(COLOR_SELECTED);
}

} // namespace game
