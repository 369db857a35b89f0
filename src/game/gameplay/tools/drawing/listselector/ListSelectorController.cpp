/*
 * Runs a popup list of products: asks the room for them, serves the rows to the popup as its data
 * provider, and carries out selections and purchases as its delegate. show sends the first product
 * request and opens the popup; onProducts collects the rows type by type and draws them when the
 * last type has come. A purchase goes either to the room as a message or to the store, and its
 * result marks rows as owned, redraws the popup and tells the delegate. m_rows and m_requests tie
 * these steps together, and hide marks open requests as stale so that late replies do not fill a
 * later popup.
 */
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorControllerDelegate.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorEvent.h"
#include "game/layout/PopupLayoutManager.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/pay/PayManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>

namespace game {

namespace {

using P = ReceivedProperties;

constexpr auto BUY_SOUND = "default_buy_sound";
/// The site of the web portal, whose store purchase closes the list.
constexpr std::string_view WEB_PORTAL_SITE = "vorngames";

// The anchor may be a view or a bare widget. A view without a display, or any other object, gives
// 0, and show then shifts the popup by half its own height alone.
double heightOf(runtime::Object* anchor)
{
    if (auto* view = dynamic_cast<View*>(anchor); view && view->display())
        return view->height();
    if (auto* widget = dynamic_cast<vantorix::UIComponent*>(anchor))
        return widget->height();
    return 0;
}

void playBuySound()
{
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->playSFX(BUY_SOUND);
}

} // namespace

// The products handler is added once here, while those for a purchase come and go with each
// purchase.
void ListSelectorController::initialize(std::shared_ptr<vantorix::Room> room,
                                        std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_rows.clear();
    m_requests.clear();
    addMessageHandler(ReceivedMessage::GET_PRODUCTS, this, &ListSelectorController::onProducts);
}

// The data is kept for popups opened later and also handed to the one that is open.
void ListSelectorController::setOverrideViewClassData(runtime::Value data)
{
    m_viewClassData = std::move(data);
    if (m_popup)
        m_popup->setViewData(m_viewClassData);
}

void ListSelectorController::show(std::string_view layer, bool cellsSelectable)
{
    // Takes down an open popup first, which also marks its requests as stale before new ones are
    // added.
    hide();
    m_rows.clear();
    auto types = runtime::split(m_productType, ",");
    // The types are asked for one after another: for "a,b" the request for a goes out now, and b
    // waits until onProducts has taken the rows of a. Rows thus stay in the order of the types.
    m_typesToAsk.assign(types.begin() + 1, types.end());
    requestProducts(types.front());

    auto container =
        vantorix::services().getUIManager()->factory()->createUIContainer(m_contentAsset.get(), m_selectorLinkage);
    auto popup = m_viewClass ? m_viewClass() : std::make_shared<ListSelectorView>();
    popup->initialize(container);
    double offsetX = 0;
    double offsetY = 0;
    if (auto* anchor = parent()) {
        // For an anchor 40 high and a popup 200 high the offsets are 20 and -120: from centre on
        // centre, half of both heights moves the popup just clear of the anchor.
        const double anchorHeight = heightOf(anchor);
        offsetX = anchorHeight / 2;
        offsetY = -(container->height() / 2 + anchorHeight / 2);
    }
    popup->initCells(m_cellClass);
    // The event is only passed on; the list does not hide itself on it.
    popup->addListener(ListSelectorEvent::CLOSE, this,
                       [this] { dispatch(ListSelectorEvent(ListSelectorEvent::CLOSE)); });
    popup->setIsCellSelectable(cellsSelectable);
    popup->setViewData(m_viewClassData);
    popup->setDelegate(this);
    popup->setDataProvider(this);
    // Must be set before a products reply is handled, as onProducts drops the rows while there is
    // no popup.
    m_popup = popup;
    PopupLayoutManager::instance()->centerPopup(parent(), popup, PopupLayoutManager::ALIGN_CENTER_CENTER, m_showOverlay,
                                                offsetX, offsetY, false, layer);
}

void ListSelectorController::hide()
{
    // A reply still on its way belongs to this popup, which is going: the next showing asks again.
    for (auto& request : m_requests)
        request.stale = true;
    m_typesToAsk.clear();
    if (!m_popup)
        return;
    stopWaiting();
    // The member is emptied before the popup is taken down, so that a call coming back meanwhile
    // finds no popup to redraw.
    const auto popup = std::exchange(m_popup, nullptr);
    if (auto* layout = PopupLayoutManager::instance())
        layout->removePopup(popup);
    popup->destroy();
}

void ListSelectorController::destroy()
{
    hide();
    RoomBaseController::destroy();
}

int ListSelectorController::numberOfRows(const ListSelectorView&) const
{
    return static_cast<int>(m_rows.size());
}

const ListSelectorCellData* ListSelectorController::cellDataAtIndex(const ListSelectorView&, int row) const
{
    return rowAt(row);
}

// The pointer leads into m_rows, so it must not be kept beyond a change of the rows, such as the
// clearing in show.
const ListSelectorCellData* ListSelectorController::rowAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

void ListSelectorController::selectedCell(ListSelectorView&, int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    auto& chosen = m_rows[static_cast<std::size_t>(row)];
    // One row per type can be selected: choosing a row of type a clears the others of type a and
    // leaves those of type b alone.
    for (auto& other : m_rows)
        if (other.type() == chosen.type())
            other.setSelected(false);
    chosen.setSelected(true);
    redrawShown();
    if (auto* listener = delegate())
        listener->selectedItem(*this, m_id, row, chosen.data());
}

// A key given by the view goes before the row's own, which lets a button outside the rows buy
// something with row -1. With neither a key nor a valid row nothing happens. The store path needs
// a row, as it describes the product from it.
void ListSelectorController::selectedBuyButtonInCell(ListSelectorView&, int row, const std::string& overrideKey)
{
    const auto* data = rowAt(row);
    const std::string key = !overrideKey.empty() ? overrideKey : data ? data->key() : std::string();
    if (key.empty())
        return;
    if (!m_isRent) {
        if (data)
            buyInStore(row);
        return;
    }
    // The two handlers are there only while a purchase is on its way, so this list does not react
    // to transactions at other times. A second purchase before the answer shares them instead of
    // adding them twice.
    if (!m_waiting) {
        addMessageHandler(ReceivedMessage::TRANSACTION_COMPLETE, this, &ListSelectorController::onTransactionCompleted);
        addMessageHandler(ReceivedMessage::NO_MONEY, this, &ListSelectorController::onNoMoney);
        m_waiting = true;
    }
    send("buy", key);
}

void ListSelectorController::requestProducts(std::string type)
{
    send(ReceivedMessage::GET_PRODUCTS, type);
    m_requests.push_back({std::move(type)});
}

void ListSelectorController::onProducts(const vantorix::MultiplayerMessage& message)
{
    const int groups = ReceivedMessage::getLoopLength(message);
    const std::string type = groups > 0 ? ReceivedMessage::getString(message, P::ITEM_TYPE, 0) : std::string();
    // A reply with mixed types cannot answer a request, since each request names one type.
    for (int group = 1; group < groups; ++group)
        if (ReceivedMessage::getString(message, P::ITEM_TYPE, group) != type)
            return;
    // Every selector on the room hears every reply: take only the answer to a request of its own, once.
    const auto request =
        std::ranges::find_if(m_requests, [&](const Request& waiting) { return groups == 0 || waiting.type == type; });
    if (request == m_requests.end())
        return;
    // A stale request is still used up by its reply. After hiding and showing with the same type
    // there are two entries: the first reply removes the stale one, and the second fills the rows.
    const bool stale = request->stale;
    m_requests.erase(request);
    if (stale || !m_popup)
        return;
    for (int group = 0; group < groups; ++group) {
        // The id goes on across types: if the first type brought 3 rows, the next one starts at id
        // 3, so the id remains the index in m_rows.
        ListSelectorCellData row(
            static_cast<int>(m_rows.size()), ReceivedMessage::getString(message, P::ITEM_KEY, group), type,
            ReceivedMessage::getString(message, P::NAME, group), ReceivedMessage::getString(message, P::PRICE, group),
            ReceivedMessage::getInt(message, P::ORDER_ID, group),
            ReceivedMessage::getBoolean(message, P::IS_AVAILABLE, group));
        row.setData(ReceivedMessage::getString(message, P::DATA, group));
        row.setSelected(ReceivedMessage::getBoolean(message, P::IS_SELECTED, group));
        m_rows.push_back(std::move(row));
    }
    // The popup is drawn only after the last type, when all rows are there.
    if (!m_typesToAsk.empty()) {
        auto next = std::move(m_typesToAsk.front());
        m_typesToAsk.pop_front();
        requestProducts(std::move(next));
    } else {
        m_popup->redraw();
    }
}

void ListSelectorController::onTransactionCompleted(const vantorix::MultiplayerMessage& message)
{
    playBuySound();
    stopWaiting();
    // One transaction may bring several keys, as when all are bought at once; keys without a row
    // here are passed over.
    const auto keys = runtime::split(ReceivedMessage::getString(message, P::ITEM_KEY), ",");
    for (const auto& key : keys)
        if (const int row = rowOf(key); row >= 0)
            m_rows[static_cast<std::size_t>(row)].setAvailable(true);
    send("getUserData");
    redrawShown();
    // With one key the delegate hears its row; for "a,b" it hears row -1 with the data of b. A
    // last key without a row gives empty data.
    const int lastRow = rowOf(keys.back());
    if (auto* listener = delegate())
        listener->boughtItem(*this, m_id, keys.size() > 1 ? -1 : lastRow, rowData(lastRow));
}

void ListSelectorController::onNoMoney()
{
    stopWaiting();
    redrawShown();
}

void ListSelectorController::buyInStore(int row)
{
    const auto& product = m_rows[static_cast<std::size_t>(row)];
    auto& services = vantorix::services();
    const std::string picture = vantorix::contentURL("/facebook/buy/" + product.type() + "/" + product.key() + ".png");
    const runtime::Record description{{"title", product.name()},
                                      {"description", product.name() + " description"},
                                      {"imageURL", picture},
                                      {"productURL", picture}};
    auto payManager = services.getPayManager();
    // The redraw gives the pressed buy button back, as no purchase starts.
    if (!payManager) {
        redrawShown();
        return;
    }
    // The store may answer after the shop has destroyed this list: the purchase still counts on the room it was
    // made in.
    const runtime::Weak<ListSelectorController> self(this);
    const auto room = apiRoom();
    // Copied because the row may be gone when the store answers.
    const std::string key = product.key();
    payManager->buy(
        payManager->createItem(key, description),
        [self, room, key] {
            // While this list lives and has its room, the full path runs. Otherwise only the sound
            // and the room messages remain, with no rows or delegate touched.
            if (const auto selector = self.lock(); selector && selector->apiRoom()) {
                selector->completeStorePurchase(key);
                return;
            }
            playBuySound();
            room->send("checkStoreAchievements");
            room->send("getUserData");
        },
        runtime::bound(this, [this] { redrawShown(); }));
}

void ListSelectorController::completeStorePurchase(const std::string& key)
{
    playBuySound();
    // The row is looked up again by key, since the rows may have been loaded anew since the
    // purchase began. If it is no longer there, the delegate hears row -1 with empty data.
    const int row = rowOf(key);
    if (row >= 0)
        m_rows[static_cast<std::size_t>(row)].setAvailable(true);
    send("checkStoreAchievements");
    send("getUserData");
    redrawShown();
    if (auto* listener = delegate())
        listener->boughtItem(*this, m_id, row, rowData(row));
    if (vantorix::services().applicationData()["site"].toText() == WEB_PORTAL_SITE)
        dispatch(ListSelectorEvent(ListSelectorEvent::CLOSE));
}

void ListSelectorController::stopWaiting()
{
    // The flag is cleared as it is read, so further calls do nothing and the handlers are removed
    // only if they were added.
    if (!std::exchange(m_waiting, false))
        return;
    removeMessageHandler(ReceivedMessage::TRANSACTION_COMPLETE, this, &ListSelectorController::onTransactionCompleted);
    removeMessageHandler(ReceivedMessage::NO_MONEY, this, &ListSelectorController::onNoMoney);
}

void ListSelectorController::redrawShown()
{
    // A purchase can end after the popup was hidden; the rows are then updated without a drawing.
    if (m_popup)
        m_popup->redraw(true);
}

int ListSelectorController::rowOf(std::string_view key) const
{
    const auto row = std::ranges::find_if(m_rows, [&](const ListSelectorCellData& data) { return data.key() == key; });
    return row == m_rows.end() ? -1 : static_cast<int>(row - m_rows.begin());
}

std::string ListSelectorController::rowData(int row) const
{
    return row >= 0 ? m_rows[static_cast<std::size_t>(row)].data() : std::string();
}

} // namespace game
