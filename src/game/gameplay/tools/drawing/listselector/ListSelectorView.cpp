/*
 * Spreads a data provider's rows over a fixed set of cells, one page at a time, and reports
 * presses to the delegate as row numbers. The number of slots that `initCells` finds is the page
 * size, so it has to run after `initialize` and before the redraw that is to show rows. `redraw`
 * asks the provider for its row count and data anew each time it draws, so rows may come or go
 * between calls.
 */
#include "game/gameplay/tools/drawing/listselector/ListSelectorView.h"

#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorCellView.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorEvent.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDataProvider.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDelegate.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>

namespace game {

void ListSelectorView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    // With both pages at -1, the first redraw moves to page 0, sees a change and draws even when
    // unforced.
    m_currentPage = -1;
    m_previousPage = -1;
    auto& popup = *uiContainer();
    m_prevButton = popup.child<vantorix::UIButton>("prevBtn");
    m_nextButton = popup.child<vantorix::UIButton>("nextBtn");
    m_prevButton->setVisible(false);
    m_nextButton->setVisible(false);
    m_prevButton->onClick(this, [this] { turnPage(-1); });
    m_nextButton->onClick(this, [this] { turnPage(1); });
    if (const auto close = popup.optionalChild<vantorix::UIButton>("closeBtn"))
        close->onClick(this, [this] { dispatch(ListSelectorEvent(ListSelectorEvent::CLOSE)); });
}

void ListSelectorView::initCells(const CellFactory& cellClass)
{
    m_cells.clear();
    // Slots are taken in order up to the first gap: with "slot_1", "slot_2" and "slot_4", the page
    // has two cells.
    for (int slot = 1;; ++slot) {
        auto container = std::dynamic_pointer_cast<vantorix::UIContainer>(
            uiContainer()->getChildByPath("slot_" + std::to_string(slot), vantorix::UIContainer::INTERFACE));
        if (!container)
            break;
        std::shared_ptr<IListSelectorCell> cell = cellClass ? cellClass() : std::make_shared<ListSelectorCellView>();
        cell->initialize(container);
        cell->setVisible(false);
        const int index = slot - 1;
        // The row is worked out at the press, because a cell shows another row after each turn: on
        // page 2 with 6 slots, index 3 is row 15.
        cell->events().addListener(IListSelectorCell::CLICK, this, [this, index] {
            if (auto* listener = delegate())
                listener->selectedCell(*this, m_currentPage * pageSize() + index);
        });
        cell->events().addListener(ListSelectorEvent::BUY, this, [this, index] {
            if (auto* listener = delegate())
                listener->selectedBuyButtonInCell(*this, m_currentPage * pageSize() + index);
        });
        m_cells.push_back(std::move(cell));
    }
}

void ListSelectorView::redraw(bool force)
{
    if (!uiContainer())
        return;
    const int rows = m_dataProvider ? m_dataProvider->numberOfRows(*this) : 0;
    // At least 1, as the page size is 0 before `initCells` and divides the row count below.
    const int size = std::max(1, pageSize());
    // Rounds up: 7 rows on 3 slots give 6 / 3 + 1 = 3 pages, and 6 rows give 5 / 3 + 1 = 2.
    m_totalPages = (rows - 1) / size + 1;
    // The lower bound is applied last, so the page is 0 even without rows; a page past a shortened
    // list falls back to the last one.
    m_currentPage = std::max(std::min(m_currentPage, m_totalPages - 1), 0);
    if (!force && m_currentPage == m_previousPage)
        return;
    m_nextButton->setVisible(m_currentPage < m_totalPages - 1);
    m_prevButton->setVisible(m_currentPage > 0);
    for (int slot = 0; slot < pageSize(); ++slot) {
        const auto& cell = m_cells[static_cast<std::size_t>(slot)];
        const auto* data =
            m_dataProvider ? m_dataProvider->cellDataAtIndex(*this, m_currentPage * size + slot) : nullptr;
        // The last page may have fewer rows than slots, and its spare cells would otherwise keep
        // showing the page before.
        if (!data) {
            cell->setVisible(false);
            continue;
        }
        cell->setIsSelectable(m_isCellSelectable);
        cell->setVisible(true);
        cell->setCellData(*data);
    }
}

void ListSelectorView::destroy()
{
    m_cells.clear();
    Popup::destroy();
}

void ListSelectorView::turnPage(int by)
{
    // Keeps the page being left, so that a turn undone by the clamping draws nothing: from page 2
    // of 3, a step to 3 comes back as 2.
    m_previousPage = m_currentPage;
    m_currentPage += by;
    redraw();
}

} // namespace game
