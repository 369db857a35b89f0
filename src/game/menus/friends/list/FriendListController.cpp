#include "game/menus/friends/list/FriendListController.h"

#include "game/menus/MenusManager.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/logic/players/FriendManager.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIList.h"

#include <algorithm>
#include <random>

namespace game {
namespace {

void showPart(vantorix::UIContainer& cell, std::string_view path, bool visible)
{
    if (const auto part = cell.optionalChild<vantorix::UIComponent>(path))
        part->setVisible(visible);
}

void setLabel(vantorix::UIContainer& cell, std::string_view path, const std::string& text)
{
    if (const auto label = cell.optionalChild<vantorix::UILabel>(path))
        label->setText(text);
}

} // namespace

std::string_view FriendListController::typeOf(const Friend& row)
{
    if (row.isOnline())
        return ONLINE_TYPE;
    if (row.isActive())
        return AWAY_TYPE;
    return row.isNoPlayer() ? NOPLAYER_TYPE : OFFLINE_TYPE;
}

void FriendListController::initialize(std::shared_ptr<vantorix::Room> room,
                                      std::shared_ptr<vantorix::ContentAsset> asset)
{
    initRoom(room);
    m_asset = std::move(asset);
    if (!m_view)
        return;
    if (m_roomTooltip)
        m_roomTooltip->destroy();
    m_roomTooltip = std::make_shared<RoomTooltipController>();
    m_roomTooltip->setDelegate(this);
    m_roomTooltip->initialize(std::move(room));
    m_friends = &MenusManager::instance()->profileManager()->friendManager();
    m_friends->addListener(runtime::Event::CHANGE, this, [this] {
        buildRows();
        m_view->redraw();
    });
    m_pool = m_friends->friendsNoPlayers();
    buildRows();
    m_view->setDataProvider(this);
    m_view->addListener(FriendsView::INVITE_FRIENDS, this, [this] { dispatch(FriendsView::INVITE_FRIENDS); });
    m_view->addListener(FriendsView::GIFT_FRIENDS, this, [this] { dispatch(FriendsView::GIFT_FRIENDS); });
    m_view->addListener(FriendsView::SIGN_IN, this, [this] {
        if (m_onSignIn)
            m_onSignIn();
    });
    const auto factory = vantorix::services().getUIManager()->factory();
    for (const auto type : {ONLINE_TYPE, AWAY_TYPE, OFFLINE_TYPE, NOPLAYER_TYPE}) {
        auto cell = factory->createUIContainer(m_asset.get(), std::string(type));
        m_heights[std::string(type)] = cell->height();
        // The list hands this cell out first, so it answers its buttons like any other.
        wire(cell);
        m_view->list().registerCell(std::move(cell), std::string(type));
    }
    m_view->redraw();
}

void FriendListController::topUpPicks()
{
    static std::mt19937 random{std::random_device{}()};
    for (int draw = 0;
         draw < static_cast<int>(PICKED_NON_PLAYERS) && m_picks.size() < PICKED_NON_PLAYERS && !m_pool.empty();
         ++draw) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, m_pool.size() - 1)(random);
        auto picked = m_pool[at];
        m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(at));
        picked->setIsNoPlayer(true);
        // A lobby restart brings new records of the same people: a pick counts as there by its id.
        const bool there = std::ranges::any_of(m_picks, [&](const auto& pick) { return pick->id() == picked->id(); });
        if (!there)
            m_picks.push_back(std::move(picked));
    }
}

void FriendListController::buildRows()
{
    topUpPicks();
    m_rows = m_friends ? m_friends->friends() : std::vector<std::shared_ptr<Friend>>{};
    m_rows.insert(m_rows.end(), m_picks.begin(), m_picks.end());
}

int FriendListController::numberOfRows(vantorix::UIList& /*list*/)
{
    return static_cast<int>(m_rows.size());
}

double FriendListController::cellHeightAtIndex(vantorix::UIList& /*list*/, int row)
{
    const auto height = m_heights.find(typeOf(*m_rows.at(static_cast<std::size_t>(row))));
    return height == m_heights.end() ? 0 : height->second;
}

std::shared_ptr<vantorix::UIComponent> FriendListController::cellAtIndex(vantorix::UIList& list, int row)
{
    const auto& friendRow = *m_rows.at(static_cast<std::size_t>(row));
    const std::string type(typeOf(friendRow));
    auto cell = std::dynamic_pointer_cast<vantorix::UIContainer>(list.getCellWithId(type));
    if (!cell) {
        cell = vantorix::services().getUIManager()->factory()->createUIContainer(m_asset.get(), type);
        list.registerCell(cell, type);
        // Registering frees the cell for reuse; this row takes it at once.
        list.getCellWithId(type);
        wire(cell);
    }
    m_cellRows[cell.get()] = row;
    setLabel(*cell, "rankText", std::to_string(row + 1));
    setLabel(*cell, "userName_label", friendRow.name());
    setLabel(*cell, "xpFriend_label", std::to_string(friendRow.level()));
    showPicture(*cell, friendRow.avatarUrl());
    // The ask button takes the send button's place once a gift was sent.
    showPart(*cell, "sendBtn", !friendRow.sentGift());
    showPart(*cell, "askBtn", friendRow.sentGift() && !friendRow.requestedGift());
    return cell;
}

void FriendListController::showPicture(vantorix::UIContainer& cell, const std::string& address)
{
    // Each redraw fills the cells again: a picture already shown, or on its way, is not fetched again.
    auto& shown = m_cellPictures[&cell];
    const auto holder = cell.optionalChild<vantorix::UIImageHolder>("userImageHolder");
    if (!holder || address.empty() || address == shown)
        return;
    shown = address;
    holder->loadImageFromURL(nullptr, address, true, [](vantorix::UIImageHolder& loaded) { loaded.setVisible(true); });
}

void FriendListController::nudge(const Friend& friendRecord)
{
    const auto messages = vantorix::services().getMessagesManager();
    if (!messages)
        return;
    const auto& id = friendRecord.id();
    // Sent or cancelled, the answer changes nothing here.
    messages->sendMessage(messages->createMessage("nudge",
                                                  {{"title", "Come play Plumaroo with us!"},
                                                   {"message", "We're all playing Plumaroo. Join us!"},
                                                   {"to", id.substr(std::min<std::size_t>(2, id.size()))}},
                                                  [](const runtime::Value&) {}));
}

void FriendListController::wire(const std::shared_ptr<vantorix::UIContainer>& cell)
{
    const auto* key = cell.get();
    // The picture's place stays empty until a first picture has come.
    if (const auto holder = cell->optionalChild<vantorix::UIImageHolder>("userImageHolder"))
        holder->setVisible(false);
    for (const auto& [button, what] : {std::pair{"sendBtn", "sendMessage"},
                                       {"askBtn", "ask"},
                                       {"nudgeBtn", "nudge"},
                                       {"inviteBtn", "invite"},
                                       {"areaBtn", "rollOverContent"}}) {
        const auto widget = cell->optionalChild<vantorix::UIButton>(button);
        if (!widget)
            continue;
        widget->onClick(this, [this, key, what = std::string(what)] { onCellEvent(what, *key); });
        if (std::string_view(button) == "areaBtn")
            widget->addListener(runtime::PointerEvent::ROLL_OVER, this,
                                [this, key] { onCellEvent("rollOverContent", *key); });
    }
}

std::shared_ptr<Friend> FriendListController::rowOf(const vantorix::UIContainer& cell) const
{
    const auto row = m_cellRows.find(&cell);
    if (row == m_cellRows.end() || row->second >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(row->second)];
}

void FriendListController::onCellEvent(std::string_view what, const vantorix::UIContainer& cell)
{
    const auto friendRow = rowOf(cell);
    if (!friendRow)
        return;
    if (what == "sendMessage") {
        friendRow->setSentGift(true);
        dispatch(FriendListEvent(FriendListEvent::GIFT_FRIEND, friendRow));
    } else if (what == "ask") {
        friendRow->setRequestedGift(true);
        dispatch(FriendListEvent(FriendListEvent::ASK_GIFT_FRIEND, friendRow));
    } else if (what == "rollOverContent") {
        if (m_roomTooltip)
            m_roomTooltip->loadRoomForFriend(friendRow);
        return;
    } else if (what == "nudge") {
        nudge(*friendRow);
        return;
    } else if (what == "invite") {
        std::erase(m_picks, friendRow);
        dispatch(FriendListEvent(FriendListEvent::INVITE_FRIEND, friendRow));
        buildRows();
    } else {
        return;
    }
    if (m_view)
        m_view->redraw();
}

void FriendListController::hide()
{
    if (m_roomTooltip)
        m_roomTooltip->hide();
}

std::optional<runtime::Point> FriendListController::toolTipPositionForFriend(RoomTooltipController& /*tooltip*/,
                                                                             const Friend& friendRecord)
{
    if (!m_view)
        return std::nullopt;
    for (const auto& [cell, row] : m_cellRows) {
        if (row >= static_cast<int>(m_rows.size()) || m_rows[static_cast<std::size_t>(row)].get() != &friendRecord)
            continue;
        // Only a cell that still shows the friend, in view, can be pointed at.
        const auto shown = m_view->list().getCellAtIndex(row);
        const auto visible = m_view->list().getVisibleCellIndices();
        if (shown.get() != static_cast<const vantorix::UIComponent*>(cell) || !visible ||
            std::ranges::find(*visible, row) == visible->end())
            return std::nullopt;
        const auto rectangle = shown->globalRectangle();
        return runtime::Point{rectangle.x + rectangle.width / 2, rectangle.y};
    }
    return std::nullopt;
}

void FriendListController::joinRoomButtonPressed(RoomTooltipController& tooltip)
{
    if (m_onJoinRoom)
        m_onJoinRoom(tooltip.selectedRoomId(), tooltip.selectedGameRoomId());
}

void FriendListController::destroy()
{
    if (const auto tooltip = std::exchange(m_roomTooltip, nullptr))
        tooltip->destroy();
    if (m_friends)
        m_friends->removeListeners(this);
    m_friends = nullptr;
    m_cellRows.clear();
    m_cellPictures.clear();
    m_heights.clear();
    if (const auto view = std::exchange(m_view, nullptr)) {
        view->removeListeners(this);
        view->destroy();
    }
    RoomBaseController::destroy();
}

} // namespace game
