#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Value.h"

#include <functional>
#include <vector>

namespace vantorix {
class UIButton;
}

namespace game {

class IListSelectorCell;
class ListSelectorViewDataProvider;
class ListSelectorViewDelegate;

/// The popup of a product list: the slots "slot_1", "slot_2", ... of its symbol show one page of rows, and
/// "prevBtn" and "nextBtn" turn the pages.
class ListSelectorView : public Popup {
public:
    using CellFactory = std::function<std::shared_ptr<IListSelectorCell>()>;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    using View::initialize;
    /// One cell per slot, of the factory's class; without one, plain product cells.
    void initCells(const CellFactory& cellClass = {});
    /// Shows the current page again; unforced, only when the page has changed.
    virtual void redraw(bool force = false);
    void destroy() override;

    const runtime::Value& viewData() const { return m_viewData; }
    virtual void setViewData(runtime::Value data) { m_viewData = std::move(data); }
    void setDataProvider(ListSelectorViewDataProvider* provider) { m_dataProvider = provider; }
    void setDelegate(ListSelectorViewDelegate* delegate) { m_delegate = delegate; }
    bool isCellSelectable() const { return m_isCellSelectable; }
    void setIsCellSelectable(bool selectable) { m_isCellSelectable = selectable; }
    /// -1 until the first redraw.
    int currentPage() const { return m_currentPage; }
    int totalPages() const { return m_totalPages; }

protected:
    int pageSize() const { return static_cast<int>(m_cells.size()); }
    ListSelectorViewDataProvider* dataProvider() const { return m_dataProvider.get(); }
    ListSelectorViewDelegate* delegate() const { return m_delegate.get(); }

private:
    void turnPage(int by);

    std::vector<std::shared_ptr<IListSelectorCell>> m_cells;
    int m_currentPage = -1;
    int m_previousPage = -1;
    int m_totalPages = 1;
    std::shared_ptr<vantorix::UIButton> m_prevButton;
    std::shared_ptr<vantorix::UIButton> m_nextButton;
    runtime::Value m_viewData;
    runtime::Weak<ListSelectorViewDataProvider> m_dataProvider;
    runtime::Weak<ListSelectorViewDelegate> m_delegate;
    bool m_isCellSelectable = false;
};

} // namespace game
