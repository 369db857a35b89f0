/*
 * Rebuilds all cells from the provider on each redraw(); setting a provider alone changes nothing
 * on screen.
 */
#include "game/util/GridView.h"

#include "runtime/display/Clip.h"

#include <stdexcept>

namespace game {

GridView::GridView()
{
    setContent(std::make_shared<runtime::Clip>());
    initComponent();
}

void GridView::setDataProvider(GridViewDataProvider* provider)
{
    if (provider && !dynamic_cast<runtime::Object*>(provider))
        throw std::invalid_argument("A grid's provider must be an Object");
    m_dataProvider = provider;
}

void GridView::redraw()
{
    DisplayUIContainer::redraw();
    // The old cells go before the provider is checked, so a grid whose provider is gone ends up
    // empty.
    m_content->removeAllChildren();
    auto* provider = m_dataProvider.get();
    if (!provider)
        return;
    // The counts are asked again at each step: a provider may make its cells as it is asked for them.
    for (int row = 0; row < provider->numberOfRows(); ++row) {
        for (int column = 0; column < provider->numberOfColumns(); ++column) {
            // Leaves the end of the last row blank. With 3 columns and 7 items, row 2 shows column
            // 0 (index 6) and skips column 1 (index 7).
            if (row * provider->numberOfColumns() + column >= provider->numberOfItems())
                continue;
            const auto cell = provider->cellAt(row, column);
            const runtime::Point offset = provider->cellOffsetAt(row, column);
            // An offset of 2 across puts a cell 80 wide at x = 160.
            cell->setPosition({cell->width() * offset.x, cell->height() * offset.y});
            m_content->addChild(cell->content());
        }
    }
}

} // namespace game
