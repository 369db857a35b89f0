/*
 * Stacks the provider's rows from top to bottom and places a cell for each one that meets the
 * scroll's window. Every layout refills the queues from the registered cells, and the provider
 * draws from them through getCellWithId while it answers cellAtIndex. A scroll event keeps the
 * cells of rows still in view, whereas redraw asks for all of them again and then has the scroll
 * redraw itself.
 */
#include "vantorix/ui/display/components/DisplayUIList.h"

#include "runtime/display/Container.h"
#include "vantorix/ui/components/UIScroll.h"

namespace vantorix {

DisplayUIList::DisplayUIList() = default;
DisplayUIList::~DisplayUIList() = default;

void DisplayUIList::registerCell(std::shared_ptr<UIComponent> cell, const std::string& cellType)
{
    if (!cell)
        return;
    // Remembers the type by address, so that takeFromQueue can find the queue of a cell it is only
    // handed.
    m_cellTypes[cell.get()] = cellType;
    m_registered[cellType].push_back(std::move(cell));
}

std::shared_ptr<UIComponent> DisplayUIList::getCellWithId(const std::string& cellType)
{
    const auto queue = m_queues.find(cellType);
    if (queue == m_queues.end() || queue->second.empty())
        return nullptr;
    // The cell registered last goes out first. When more rows of a type are visible than cells
    // were registered, the queue runs dry and the provider gets null.
    auto cell = std::move(queue->second.back());
    queue->second.pop_back();
    return cell;
}

std::shared_ptr<UIComponent> DisplayUIList::getCellAtIndex(int row) const
{
    if (!m_rows)
        return nullptr;
    const auto found = m_rows->find(row);
    return found == m_rows->end() ? nullptr : found->second;
}

std::optional<std::vector<int>> DisplayUIList::getVisibleCellIndices() const
{
    if (!m_rows)
        return std::nullopt;
    std::vector<int> rows;
    for (const auto& [row, cell] : *m_rows)
        rows.push_back(row);
    return rows;
}

void DisplayUIList::setUiScroll(UIScroll* scroll)
{
    if (const auto old = m_scroll.lock())
        old->removeListener(UIScroll::SCROLL, this, &DisplayUIList::onScroll);
    m_scroll = scroll;
    if (scroll)
        scroll->addListener(UIScroll::SCROLL, this, &DisplayUIList::onScroll);
}

void DisplayUIList::redraw()
{
    layout();
}

void DisplayUIList::onScroll()
{
    m_scrolling = true;
    try {
        layout();
    } catch (...) {
        // Left set, the flag would make the next redraw keep old cells and skip the scroll's own
        // redraw.
        m_scrolling = false;
        throw;
    }
    m_scrolling = false;
}

void DisplayUIList::takeFromQueue(const Cell& cell)
{
    const auto type = m_cellTypes.find(cell.get());
    if (type == m_cellTypes.end())
        return;
    auto& queue = m_queues[type->second];
    std::erase(queue, cell);
}

void DisplayUIList::place(const Cell& cell, double top)
{
    cell->setPosition({0, top});
    cell->setLayerManager(layerManager());
    if (const auto clip = cell->content()) {
        m_content->addChild(clip);
        clip->addListener(runtime::PointerEvent::CLICK, this, &DisplayUIList::onCellClick);
    }
    m_placed.push_back(cell);
}

void DisplayUIList::layout()
{
    if (!m_content || !m_dataProvider)
        return;
    for (const auto& cell : std::exchange(m_placed, {}))
        if (const auto clip = cell->content())
            m_content->removeChild(*clip);
    // All registered cells become free again, whichever row they served before.
    m_queues = m_registered;

    const auto scroll = m_scroll.lock();
    const int rows = m_dataProvider->numberOfRows(*this);
    const double window = scroll ? scroll->maskHeight() : 0;
    const double scrolled = scroll ? scroll->scrollV() : 0;
    // Rows that only touch an edge are out: with 50 scrolled and a window of 100, a row from 0 to
    // 50 and one starting at 150 both fail, while one starting at 140 passes.
    const auto visible = [&](double top, double height) {
        return !scroll || (top + height > scrolled && top < scrolled + window);
    };
    const bool scrolling = m_scrolling && scroll && m_rows;
    const auto kept = [&](int row) -> Cell {
        if (!scrolling)
            return nullptr;
        const auto found = m_rows->find(row);
        return found == m_rows->end() ? nullptr : found->second;
    };

    // Cells that stay in view are kept back first, so that the provider cannot hand them to another row.
    if (scrolling) {
        double top = 0;
        for (int row = 0; row < rows; ++row) {
            const double height = m_dataProvider->cellHeightAtIndex(*this, row);
            if (const auto cell = visible(top, height) ? kept(row) : nullptr)
                takeFromQueue(cell);
            else if (top >= scrolled + window)
                break;
            top += height;
        }
    }

    std::map<int, Cell> placedRows;
    double top = 0;
    for (int row = 0; row < rows; ++row) {
        const double height = m_dataProvider->cellHeightAtIndex(*this, row);
        // A hidden row could still pass the window test, so it is skipped before a cell is spent
        // on it.
        if (height == 0)
            continue;
        if (visible(top, height)) {
            auto cell = kept(row);
            if (!cell)
                cell = m_dataProvider->cellAtIndex(*this, row);
            if (cell) {
                placedRows[row] = cell;
                place(cell, top);
            }
        }
        // Runs on past the window, as the sum over all rows becomes the scroll's content height.
        top += height;
    }
    // Replaced only now: kept reads the previous rows during the loop, and so does getCellAtIndex
    // when the provider calls it.
    m_rows = std::move(placedRows);
    if (!scroll)
        return;
    scroll->setContentHeight(top);
    // The scroll's redraw may dispatch SCROLL and lead back into layout through onScroll; that
    // inner pass has m_scrolling set and stops here.
    if (!m_scrolling)
        scroll->redraw();
}

void DisplayUIList::onCellClick(runtime::Event& event)
{
    if (!m_delegate || !m_rows)
        return;
    // The loop ends with the delegate's call, which may itself redraw and so replace m_rows.
    for (const auto& [row, cell] : *m_rows)
        if (cell->content().get() == event.currentTarget())
            return m_delegate->clikedCellAtIndex(*this, row);
}

void DisplayUIList::destroyComponent()
{
    if (m_content)
        m_content->removeAllChildren();
    // Stops scroll events before the cells go, so that no layout runs on destroyed ones.
    setUiScroll(nullptr);
    for (const auto& [type, cells] : std::exchange(m_registered, {}))
        for (const auto& cell : cells)
            cell->destroyComponent();
    m_cellTypes.clear();
    m_queues.clear();
    m_placed.clear();
    m_rows.reset();
    DisplayUIComponent::destroyComponent();
}

} // namespace vantorix
