/*
 * Runs the shop as a stack of popups: the front on layer 5, one product list on layer 6 and,
 * during an active match, a notice on layer 7. The front's events lead to showShop, which builds a
 * list controller with this object as its delegate; the list then reports back through
 * selectedItem and boughtItem. Match events keep the notice current. hide takes all three down,
 * and the front's close event, show and destroy go through it. initialize comes first, since it
 * supplies the room and the bundle that the popups are built from.
 */
#include "game/menus/shop/ShopController.h"

#include "game/AssetManager.h"
#include "game/buy/BuyManager.h"
#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/indications/startinggame/StartingGameController.h"
#include "game/gameplay/timer/TimerController.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorEvent.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/shop/ShopCellView.h"
#include "game/menus/shop/ShopEvent.h"
#include "game/menus/shop/ShopMessagesView.h"
#include "game/menus/shop/ShopType.h"
#include "game/menus/shop/ShopView.h"
#include "game/menus/view/TopBarView.h"
#include "game/util/fb/FBTimelineManager.h"
#include "game/util/fb/GameActions.h"
#include "game/util/fb/GameObjects.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {

// Null when there is no lobby or it has no top bar, so callers test the result.
TopBarView* topBar()
{
    auto* lobby = MenusManager::instance();
    return lobby ? lobby->topBarView().get() : nullptr;
}

/// The timeline's kind of object for a product bought, or null for one that is not posted.
const char* timelineObject(std::string_view type)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> OBJECTS{{
        {ProductType::AVATAR, GameObjects::AVATAR},
        {ProductType::CLOCK, GameObjects::CLOCK},
        {ProductType::CANVAS, GameObjects::CANVAS},
        {ProductType::BRUSH, GameObjects::BRUSH},
        {ProductType::STENCILS, GameObjects::SHAPE},
    }};
    // The search compares each pair's first member: BRSH gives GameObjects::BRUSH, while CLR has
    // no entry and gives null.
    const auto found = std::ranges::find(OBJECTS, type, &std::pair<std::string_view, const char*>::first);
    return found == OBJECTS.end() ? nullptr : found->second;
}

} // namespace

const std::map<std::string, std::string, std::less<>>& ShopController::LIST_SYMBOLS()
{
    // Built on the first call, because two of its keys are strings that ShopType itself builds at
    // startup. The transparent std::less<> lets showShop search with a string_view without making
    // a string.
    static const std::map<std::string, std::string, std::less<>> table = {
        {ShopType::BRUSH_SHOP, "penShop"},
        {ShopType::CUSTOMIZE_SHOP, "customShop"},
        {std::string(ShopType::CANVAS_SHOP), "canvasShop"},
        {std::string(ShopType::COLOR_SHOP), "toolShop"},
        {std::string(ShopType::SHAPE_SHOP), "stencilsShop"},
    };
    return table;
}

ShopController::ShopController() = default;

ShopController::~ShopController() = default;

void ShopController::initialize(std::shared_ptr<vantorix::Room> serviceRoom,
                                std::shared_ptr<vantorix::ContentAsset> inGameBundle)
{
    initRoom(std::move(serviceRoom));
    // A match room from before is dropped, so avatar changes reach one again only after
    // setGameRoom.
    m_gameRoom = nullptr;
    m_bundle = std::move(inGameBundle);
}

bool ShopController::shown() const
{
    // A view may still be held after something else took it off its layer; that counts as not
    // shown.
    return m_view && m_view->isOnLayer();
}

void ShopController::toggleVisibility()
{
    if (shown())
        hide();
    else
        show();
}

void ShopController::show()
{
    if (shown())
        return;
    // Whatever was left of a shop that a removal of every popup took away goes first.
    hide();
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    if (!popups || !ui)
        return;
    auto* bar = topBar();
    if (bar)
        bar->enableGoHome(true);
    m_view = popups->createPopup<ShopView>(nullptr, ui->factory()->createUIContainer(m_bundle.get(), "shopRoom"),
                                           PopupLayoutManager::ALIGN_CENTER_CENTER, true, false,
                                           PopupLayoutManager::POPUP_LAYER_5);
    m_view->addListener(ShopEvent::OPEN, this, &ShopController::onOpen);
    m_view->addListener(ShopEvent::CLOSE, this, &ShopController::hide);
    // The bar joins the shop's own layer; hide undoes this with restoreLayer.
    if (bar)
        bar->moveToLayer(PopupLayoutManager::POPUP_LAYER_5);

    auto* match = GameplayManager::current();
    // The rest concerns the match notice only. Outside an active match the shop is complete here,
    // and a notice still held is not built a second time.
    if (!match || !match->isActive() || m_messages)
        return;
    const auto* assets = AssetManager::instance();
    const auto tutorialBundle = assets ? assets->getAsset(AssetManager::STORE_TUTORIAL) : nullptr;
    // The layout comes from the tutorial bundle when there is one, otherwise from the shop's own
    // bundle.
    m_messages = popups->createPopup<ShopMessagesView>(
        nullptr,
        ui->factory()->createUIContainer(tutorialBundle ? tutorialBundle.get() : m_bundle.get(), "StoreMessages"),
        PopupLayoutManager::ALIGN_CENTER_CENTER, false, false, PopupLayoutManager::POPUP_LAYER_7);
    // Both values are set once by hand, since the listeners below bring later changes only. The
    // countdown goes second: above 0 it hides the running notice that this call may just have
    // shown.
    m_messages->setMatchStarted(match->matchStarted());
    onClockTick();
    match->addListener(GameplayManager::CLOCK_TICK, this, &ShopController::onClockTick);
    match->addListener(GameplayManager::MATCH_STATUS_CHANGE, this, &ShopController::onMatchStatusChange);
}

void ShopController::onClockTick()
{
    auto* match = GameplayManager::current();
    if (!m_messages || !match)
        return;
    const auto& countdown = match->startingGameController();
    // With no countdown controller the value is -1, which hides the countdown label.
    m_messages->setTimer(countdown ? countdown->time() : -1);
}

void ShopController::onMatchStatusChange()
{
    if (auto* match = GameplayManager::current(); m_messages && match)
        m_messages->setMatchStarted(match->matchStarted());
}

void ShopController::onOpen(const runtime::Event& event)
{
    if (const auto* open = dynamic_cast<const ShopEvent*>(&event))
        showShop(open->shopId);
}

void ShopController::showShop(std::string_view shopType)
{
    // Gold has no list symbol, so it is handled before the table and leaves an open product list
    // as it is.
    if (shopType == ShopType::GOLD_SHOP) {
        if (auto* lobby = MenusManager::instance())
            lobby->buyManager()->openAddGoldPopup();
        return;
    }
    // The whole key has to match: "BRSH,STK" finds penShop, while "BRSH" alone finds nothing and
    // is ignored.
    const auto symbol = LIST_SYMBOLS().find(shopType);
    if (symbol == LIST_SYMBOLS().end())
        return;
    // A list still on its layer wins, even when another category is asked for. One that was swept
    // off its layer is closed here, or it would block the new list for good.
    if (m_list) {
        const auto& popup = m_list->popup();
        if (popup && popup->isOnLayer())
            return;
        closeList();
    }
    m_list = std::make_shared<ListSelectorController>();
    m_list->setId(0);
    m_list->setSelectorLinkage(symbol->second);
    // A category of several types goes through as one string, such as "AVATAR,CLOCK" for the
    // customize shop.
    m_list->setProductType(std::string(shopType));
    m_list->setShowOverlay(true);
    m_list->setIsRent(false);
    m_list->setDelegate(this);
    m_list->setCellClass([] { return std::make_shared<ShopCellView>(); });
    m_list->initialize(apiRoom(), m_bundle);
    addChildController(m_list);
    m_list->addListener(ListSelectorEvent::CLOSE, this, &ShopController::closeList);
    m_list->show(PopupLayoutManager::POPUP_LAYER_6, false);
}

void ShopController::closeList()
{
    // The member is emptied before the teardown, so a call that comes back here from destroy finds
    // no list and stops. The local pointer keeps the controller alive until then.
    const auto list = std::exchange(m_list, nullptr);
    if (!list)
        return;
    list->removeListeners(this);
    list->destroy();
}

void ShopController::closeMessages()
{
    // Drops the clock and status listeners that show put on the match.
    if (auto* match = GameplayManager::current())
        match->removeListeners(this);
    PopupLayoutManager::close(m_messages);
}

void ShopController::hide()
{
    closeList();
    // Emptying the member first makes shown false from here on and lets a repeated hide skip this
    // block.
    if (const auto view = std::exchange(m_view, nullptr)) {
        auto* bar = topBar();
        auto* match = GameplayManager::current();
        // During an active match the go-home state stays as it is; otherwise what show enabled is
        // turned off again.
        if (bar && !(match && match->isActive()))
            bar->enableGoHome(false);
        view->removeListeners(this);
        if (auto* popups = PopupLayoutManager::instance())
            popups->removePopup(view);
        view->destroy();
        if (bar)
            bar->restoreLayer();
    }
    closeMessages();
}

void ShopController::destroy()
{
    hide();
    RoomBaseController::destroy();
}

void ShopController::selectedItem(ListSelectorController& sender, int, int row, const std::string&)
{
    if (row < 0 || row >= sender.numberOfRows(*sender.popup()))
        return;
    const auto& item = sender.getDataAtIndex(row);
    // The key goes to the service room and, when one is set, to the match room, while the lobby's
    // profile takes the order id instead. Types other than avatar and clock do nothing here.
    if (item.type() == ProductType::AVATAR) {
        send("setAvatar", item.key());
        if (m_gameRoom)
            m_gameRoom->send("changeAvatar", item.key());
        if (auto* lobby = MenusManager::instance())
            lobby->profileManager()->setAvatar(item.orderId());
    } else if (item.type() == ProductType::CLOCK) {
        send("setClock", item.key());
        auto* match = GameplayManager::current();
        if (match && match->initialized() && match->timerController()) {
            // The clock's number is the last character of its key: a key ending in 3 gives 3, and
            // an empty key or one ending in a letter gives 0.
            const char last = item.key().empty() ? '0' : item.key().back();
            match->timerController()->setClockId(std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0);
        }
    }
}

void ShopController::boughtItem(ListSelectorController& sender, int, int row, const std::string&)
{
    // A store purchase may end after its list was closed or replaced; its row is then nowhere to be read.
    if (&sender != m_list.get() || !sender.popup() || row < 0 || row >= sender.numberOfRows(*sender.popup()))
        return;
    const auto& item = sender.getDataAtIndex(row);
    // Only the timeline post happens here. A type without a timeline object, such as a colour set,
    // ends with nothing sent.
    const char* object = timelineObject(item.type());
    const auto* lobby = MenusManager::instance();
    if (object && lobby && lobby->fbTimelineManager())
        lobby->fbTimelineManager()->handleActionById(GameActions::UNLOCK, object, std::to_string(item.orderId()));
}

} // namespace game
