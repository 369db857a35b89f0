#pragma once

#include "game/gameplay/tools/drawing/ToolSelector.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorCellData.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorView.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDataProvider.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorViewDelegate.h"
#include "game/mvc/RoomBaseController.h"

#include <deque>

namespace vantorix {
class ContentAsset;
}

namespace game {

class ListSelectorControllerDelegate;

/// A popup list of the products of one or more types, as the server reports them for the player, in which an owned
/// product is chosen and another bought, with gold on the room or in the device's store.
class ListSelectorController : public RoomBaseController,
                               public ListSelectorViewDataProvider,
                               public ListSelectorViewDelegate,
                               public ToolSelector {
public:
    using ViewFactory = std::function<std::shared_ptr<ListSelectorView>()>;

    /// Keeps the products reply handled until `destroy`.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    /// The row must exist.
    const ListSelectorCellData& getDataAtIndex(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    bool visible() const override { return m_popup != nullptr; }
    /// Asks for the products and shows a new, empty popup, which the last reply fills.
    void show(std::string_view layer, bool cellsSelectable);
    /// On the layer "popup", with rows that can be chosen, as a tool's list.
    void show() override { show("popup", true); }
    void hide() override;
    void destroy() override;

    int numberOfRows(const ListSelectorView& view) const override;
    const ListSelectorCellData* cellDataAtIndex(const ListSelectorView& view, int row) const override;
    void selectedCell(ListSelectorView& view, int row) override;
    void selectedBuyButtonInCell(ListSelectorView& view, int row, const std::string& overrideKey = {}) override;

    const std::string& selectorLinkage() const { return m_selectorLinkage; }
    void setSelectorLinkage(std::string linkage) { m_selectorLinkage = std::move(linkage); }
    runtime::Point offset() const { return m_offset; }
    void setOffset(runtime::Point offset) { m_offset = offset; }
    /// Bought with gold on the room; otherwise in the device's store.
    bool isRent() const { return m_isRent; }
    void setIsRent(bool isRent) { m_isRent = isRent; }
    ListSelectorControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ListSelectorControllerDelegate* delegate) { m_delegate = delegate; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    /// One code, or several joined by ",".
    const std::string& productType() const { return m_productType; }
    void setProductType(std::string type) { m_productType = std::move(type); }
    /// A `View` or a `UIComponent` above which the popup opens; without one it is centred on the screen.
    runtime::Object* parent() const { return m_parent.get(); }
    void setParent(runtime::Object* parent) { m_parent = parent; }
    void setOverrideViewClass(ViewFactory viewClass) { m_viewClass = std::move(viewClass); }
    const runtime::Value& overrideViewClassData() const { return m_viewClassData; }
    void setOverrideViewClassData(runtime::Value data);
    bool showOverlay() const { return m_showOverlay; }
    void setShowOverlay(bool showOverlay) { m_showOverlay = showOverlay; }
    void setCellClass(ListSelectorView::CellFactory cellClass) { m_cellClass = std::move(cellClass); }

    /// The popup while it is shown.
    const std::shared_ptr<ListSelectorView>& popup() const { return m_popup; }

private:
    /// A products request on its way; a stale one was made for a popup that has gone.
    struct Request {
        std::string type;
        bool stale = false;
    };

    void requestProducts(std::string type);
    void onProducts(const vantorix::MultiplayerMessage& message);
    void onTransactionCompleted(const vantorix::MultiplayerMessage& message);
    void onNoMoney();
    void buyInStore(int row);
    void completeStorePurchase(const std::string& key);
    void stopWaiting();
    void redrawShown();
    const ListSelectorCellData* rowAt(int row) const;
    /// The first row of that key, or -1.
    int rowOf(std::string_view key) const;
    std::string rowData(int row) const;

    std::string m_selectorLinkage;
    runtime::Point m_offset;
    bool m_isRent = true;
    runtime::Weak<ListSelectorControllerDelegate> m_delegate;
    int m_id = 0;
    std::string m_productType;
    runtime::Weak<runtime::Object> m_parent;
    ViewFactory m_viewClass;
    runtime::Value m_viewClassData;
    bool m_showOverlay = false;
    ListSelectorView::CellFactory m_cellClass;

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::vector<ListSelectorCellData> m_rows;
    std::deque<std::string> m_typesToAsk;
    std::deque<Request> m_requests;
    std::shared_ptr<ListSelectorView> m_popup;
    bool m_waiting = false;
};

} // namespace game
