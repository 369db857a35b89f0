#pragma once

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellView.h"

namespace game {

class ColorPalette;

/// A row of the colour sets for sale, with the palette of the set it sells.
class ColorSelectorCellView : public ListSelectorCellView {
public:
    void initialize(std::shared_ptr<runtime::Container> container) override;
    using ListSelectorCellView::initialize;
    void setCellData(const ListSelectorCellData& data) override;

private:
    std::shared_ptr<ColorPalette> m_palette;
};

} // namespace game
