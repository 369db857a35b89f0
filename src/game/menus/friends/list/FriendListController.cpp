/*
 * Feeds the friends bar view with rows and turns the buttons of its cells into actions. The rows
 * are the manager's friends followed by a few drawn non-players, and they are rebuilt when the
 * manager reports a change or an invitation uses up a pick. The view then asks for the row count,
 * heights and cells by index, and a cell's event finds its friend through that same index. The
 * view has to be set before initialize, which otherwise stops after storing the room and asset;
 * destroy detaches the listeners that capture this controller.
 */
#include "game/menus/friends/list/FriendListController.h"

#include "game/menus/MenusManager.h"
#include "game/menus/friends/FriendsView.h"
#include "game/menus/friends/list/FriendCell.h"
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

// The first match wins: online beats active, and both beat the non-player flag, so a picked
// non-player who is online gets the "friendOn" cell. The result keys both the cell registration
// and the height map.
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
    // The room is passed as a copy here because the tooltip controller takes it by move further
    // down.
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
    // The pool must be filled before buildRows, which draws from it. Draws erase entries from this
    // controller's own vector.
    m_pool = m_friends->friendsNoPlayers();
    buildRows();
    m_view->setDelegate(this);
    m_view->setDataProvider(this);
    m_view->addListener(FriendsView::INVITE_FRIENDS, this, [this] { dispatch(FriendsView::INVITE_FRIENDS); });
    m_view->addListener(FriendsView::GIFT_FRIENDS, this, [this] { dispatch(FriendsView::GIFT_FRIENDS); });
    m_view->addListener(FriendsView::SIGN_IN, this, [this] {
        if (m_onSignIn)
            m_onSignIn();
    });
    m_displayMode = FriendsView::ALL_FRIENDS;
    // The event names double as the mode values, so the type of the event that arrives is stored
    // as the new mode. Rows are not rebuilt, since the mode affects just their height and
    // visibility.
    for (const auto mode : {FriendsView::ALL_FRIENDS, FriendsView::ONLINE_FRIENDS})
        m_view->addListener(mode, this, [this](const runtime::Event& event) {
            m_displayMode = event.type();
            m_view->redraw();
        });
    const auto factory = vantorix::services().getUIManager()->factory();
    // One cell of each type is built up front, because the view needs row heights and these are
    // measured from real cells. Each is wired before it is moved into the view.
    for (const auto type : {ONLINE_TYPE, AWAY_TYPE, OFFLINE_TYPE, NOPLAYER_TYPE}) {
        auto cell = factory->create<FriendCell>(FriendCell::INTERFACE, m_asset.get(), std::string(type));
        m_heights[std::string(type)] = cell->height();
        // The list hands this cell out first, so it answers its buttons like any other.
        wire(cell);
        m_view->registerCell(std::move(cell), std::string(type));
    }
    m_view->redraw();
}

// Makes at most three draws per call and stops early at three picks or an empty pool. A drawn
// record whose id is already picked is discarded but still uses up its draw, so the result can be
// fewer than three: one pick and draws of a duplicate and two new people give three, while two
// duplicates and one new person give two.
void FriendListController::topUpPicks()
{
    static std::mt19937 random{std::random_device{}()};
    for (int draw = 0;
         draw < static_cast<int>(PICKED_NON_PLAYERS) && m_picks.size() < PICKED_NON_PLAYERS && !m_pool.empty();
         ++draw) {
        // The distribution includes both ends, hence size minus one: a pool of five gives 0 to 4.
        // The loop's check for an empty pool keeps that subtraction from wrapping around.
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

// Replaces the whole row list, friends first and picks after them. Indices held by cells may then
// mean other friends, so callers follow this with a redraw. Without a manager, the picks alone
// remain.
void FriendListController::buildRows()
{
    topUpPicks();
    m_rows = m_friends ? m_friends->friends() : std::vector<std::shared_ptr<Friend>>{};
    m_rows.insert(m_rows.end(), m_picks.begin(), m_picks.end());
}

int FriendListController::numberOfRows(FriendsView& /*view*/)
{
    return static_cast<int>(m_rows.size());
}

// Filtered rows stay in the list, so an index means the same friend in both modes. With five rows
// of which two are online, the online mode still reports five rows and gives three of them height
// 0.
bool FriendListController::hidden(const Friend& row) const
{
    return m_displayMode == FriendsView::ONLINE_FRIENDS && !row.isOnline();
}

double FriendListController::cellHeightAtIndex(FriendsView& /*view*/, int row)
{
    const auto& friendRow = *m_rows.at(static_cast<std::size_t>(row));
    if (hidden(friendRow))
        return 0;
    const auto height = m_heights.find(typeOf(friendRow));
    return height == m_heights.end() ? 0 : height->second;
}

std::shared_ptr<vantorix::UIComponent> FriendListController::cellAtIndex(FriendsView& view, int row)
{
    const auto& friendRow = *m_rows.at(static_cast<std::size_t>(row));
    const std::string type(typeOf(friendRow));
    // Cells are reused per type, so a row whose friend changes state asks for a cell of another
    // kind on the next redraw.
    auto cell = std::dynamic_pointer_cast<FriendCell>(view.getCellWithId(type));
    if (!cell) {
        cell = vantorix::services().getUIManager()->factory()->create<FriendCell>(FriendCell::INTERFACE, m_asset.get(),
                                                                                  type);
        view.registerCell(cell, type);
        // Registering frees the cell for reuse; this row takes it at once.
        view.getCellWithId(type);
        wire(cell);
    }
    // A reused cell may have been folded away for a row the mode left out.
    cell->setVisible(true);
    cell->setScale(1, 1);
    // The index is what rowOf later uses to tell which friend a button press concerns, so a reused
    // cell must get its new one.
    cell->setIndex(row);
    cell->setLabel(friendRow.name());
    cell->setXp(friendRow.level());
    cell->setImageUrl(friendRow.avatarUrl());
    // The ask button depends on the send button, so the order matters.
    cell->setSentGift(friendRow.sentGift());
    cell->setRequestedGift(friendRow.requestedGift());
    if (hidden(friendRow)) {
        cell->setVisible(false);
        cell->setScaleY(0);
    }
    return cell;
}

void FriendListController::nudge(const Friend& friendRecord)
{
    const auto messages = vantorix::services().getMessagesManager();
    if (!messages)
        return;
    // The recipient is the id without its first two characters: "ab123" becomes "123". The minimum
    // guards short ids, as substr throws when its start lies past the end; "a" gives an empty
    // text.
    const auto& id = friendRecord.id();
    // Sent or cancelled, the answer changes nothing here.
    messages->sendMessage(messages->createMessage("nudge",
                                                  {{"title", "Come play Plumaroo with us!"},
                                                   {"message", "We're all playing Plumaroo. Join us!"},
                                                   {"to", id.substr(std::min<std::size_t>(2, id.size()))}},
                                                  [](const runtime::Value&) {}));
}

void FriendListController::wire(const std::shared_ptr<FriendCell>& cell)
{
    // The listener captures a raw pointer because a shared one, stored in the cell's own listener,
    // would keep the cell alive through itself.
    const auto* key = cell.get();
    for (const auto event : {FriendCell::SEND_MESSAGE, FriendCell::ROLL_OVER_CONTENT, FriendCell::NUDGE,
                             FriendCell::ASK, FriendCell::INVITE})
        cell->addListener(event, this, [this, key, event] { onCellEvent(event, *key); });
}

// Returns null when the cell's index lies outside the current rows, as can happen after the list
// has shrunk: index 7 with six rows left yields null, and onCellEvent ignores the press.
std::shared_ptr<Friend> FriendListController::rowOf(const FriendCell& cell) const
{
    if (cell.index() < 0 || cell.index() >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(cell.index())];
}

void FriendListController::onCellEvent(std::string_view what, const FriendCell& cell)
{
    // This shared pointer keeps the record alive while the invite branch drops it from the picks
    // and rebuilds the rows.
    const auto friendRow = rowOf(cell);
    if (!friendRow)
        return;
    if (what == FriendCell::SEND_MESSAGE) {
        // The flag is set before the event goes out, so listeners see the new state and the redraw
        // below hides the button. The ask branch works the same way.
        friendRow->setSentGift(true);
        dispatch(FriendListEvent(FriendListEvent::GIFT_FRIEND, friendRow));
    } else if (what == FriendCell::ASK) {
        friendRow->setRequestedGift(true);
        dispatch(FriendListEvent(FriendListEvent::ASK_GIFT_FRIEND, friendRow));
    } else if (what == FriendCell::ROLL_OVER_CONTENT) {
        if (m_roomTooltip)
            m_roomTooltip->loadRoomForFriend(friendRow);
        return;
    } else if (what == FriendCell::NUDGE) {
        nudge(*friendRow);
        return;
    } else if (what == FriendCell::INVITE) {
        // The pick must leave before buildRows runs, since topUpPicks fills up just the places
        // that are free. That is how an invited person is replaced by another from the pool.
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

// Gives the middle of the cell's top edge, in global coordinates: a cell at x 100, y 40 and 60
// wide yields (130, 40). The friend is matched by object and not by id, so the record passed in
// must be the one held in the rows.
std::optional<runtime::Point> FriendListController::toolTipPositionForFriend(RoomTooltipController& /*tooltip*/,
                                                                             const Friend& friendRecord)
{
    if (!m_view)
        return std::nullopt;
    const auto found = std::ranges::find_if(m_rows, [&](const auto& row) { return row.get() == &friendRecord; });
    if (found == m_rows.end())
        return std::nullopt;
    // Only a cell that shows the friend, in view, can be pointed at.
    const int row = static_cast<int>(found - m_rows.begin());
    const auto visible = m_view->list().getVisibleCellIndices();
    const auto shown = m_view->getCellAtIndex(row);
    if (!shown || !visible || std::ranges::find(*visible, row) == visible->end())
        return std::nullopt;
    const auto rectangle = shown->globalRectangle();
    return runtime::Point{rectangle.x + rectangle.width / 2, rectangle.y};
}

void FriendListController::joinRoomButtonPressed(RoomTooltipController& tooltip)
{
    if (m_onJoinRoom)
        m_onJoinRoom(tooltip.selectedRoomId(), tooltip.selectedGameRoomId());
}

void FriendListController::destroy()
{
    // The member is emptied before the tooltip is destroyed, so a call that comes back here during
    // teardown finds none. The view below is handled the same way.
    if (const auto tooltip = std::exchange(m_roomTooltip, nullptr))
        tooltip->destroy();
    if (m_friends)
        m_friends->removeListeners(this);
    m_friends = nullptr;
    m_heights.clear();
    if (const auto view = std::exchange(m_view, nullptr)) {
        view->removeListeners(this);
        view->destroy();
    }
    RoomBaseController::destroy();
}

} // namespace game
