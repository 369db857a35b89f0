/*
 * Holds the same cells in several roles: registered for good, queued as free during a layout, and
 * placed by row afterwards. The delegate and the provider are plain pointers that the list does
 * not own, so they must stay valid while they are set.
 */
#pragma once

#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

#include <map>

namespace vantorix {

/// A cell list that places cells only for the rows inside its scroll's window, and reuses them as it scrolls.
class DisplayUIList : public DisplayUIComponent, public virtual UIList {
public:
    DisplayUIList();
    ~DisplayUIList() override;

    // A cell serves one row at a time, so the number registered limits how many rows of its type
    // can show at once.
    void registerCell(std::shared_ptr<UIComponent> cell, const std::string& cellType) override;
    std::shared_ptr<UIComponent> getCellWithId(const std::string& cellType) override;
    UIListDelegate* delegate() const override { return m_delegate; }
    void setDelegate(UIListDelegate* delegate) override { m_delegate = delegate; }
    UIListDataProvider* dataProvider() const override { return m_dataProvider; }
    void setDataProvider(UIListDataProvider* provider) override { m_dataProvider = provider; }
    std::shared_ptr<UIComponent> getCellAtIndex(int row) const override;
    std::optional<std::vector<int>> getVisibleCellIndices() const override;
    void setUiScroll(UIScroll* scroll) override;

    /// A full layout: every visible row is asked for again.
    void redraw() override;
    void destroyComponent() override;

private:
    using Cell = std::shared_ptr<UIComponent>;
    using Cells = std::vector<Cell>;

    void layout();
    void onScroll();
    void onCellClick(runtime::Event& event);
    void place(const Cell& cell, double top);
    void takeFromQueue(const Cell& cell);

    UIListDelegate* m_delegate = nullptr;
    UIListDataProvider* m_dataProvider = nullptr;
    // Not owned, and locked before each use, as the scroll may go first.
    runtime::Weak<UIScroll> m_scroll;
    std::map<std::string, Cells, std::less<>> m_registered;
    std::map<const UIComponent*, std::string> m_cellTypes;
    std::map<std::string, Cells, std::less<>> m_queues;
    // What the last layout put on the content, for the next one to take off.
    Cells m_placed;
    // Without a value until the first layout, which differs from a layout that placed no rows.
    std::optional<std::map<int, Cell>> m_rows;
    // Set only while onScroll runs; it tells layout to keep the cells still in view.
    bool m_scrolling = false;
};

} // namespace vantorix
