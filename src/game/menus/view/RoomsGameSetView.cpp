/*
 * Draws the room carousel: a card in the centre, a neighbour on each side and a window of details
 * for the centre room. Cards are built in fill from what the data provider answers, so a provider
 * must be set before update can show anything. A press on an arrow calls slide, which moves the
 * index, fills the spare centre clip and starts both clips; onFrame then notices that the motion
 * has stopped and ends it, or slides again while the pointer is held. The two centre clips swap
 * roles at each slide, and m_sliding keeps presses out meanwhile.
 */
#include "game/menus/view/RoomsGameSetView.h"

#include "game/AssetManager.h"
#include "game/menus/achievements/miniwindow/AchievementsMiniWindowView.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/view/RoomsGameSetViewDataProvider.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/assets/ContentAsset.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/locale/Locale.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>

namespace game {

namespace {

constexpr auto CENTRE_SLOT = "room.imageHolder";
constexpr auto SIDE_SLOT = "imageHolder";
constexpr int COINS = 5;

runtime::Stage* stageOf(runtime::Node* node)
{
    return node ? node->stage() : nullptr;
}

} // namespace

// The timer runs from construction, before there are cards: refreshPlayers then finds index 0 not
// below the empty list's size 0 and only re-arms itself.
RoomsGameSetView::RoomsGameSetView()
{
    m_refreshTimer.once(REFRESH_INTERVAL, this, &RoomsGameSetView::refreshPlayers);
}

// The frame loop lets go of an object that ends by itself, and may already be gone when the program ends.
RoomsGameSetView::~RoomsGameSetView() = default;

// 0 or fewer gives the first text, 1 to 9 the second, 10 and more the third.
std::string RoomsGameSetView::playersText(int userCount)
{
    if (userCount < 1)
        return "Awaiting Players!";
    return userCount < 10 ? "Players Waiting!" : "Play Now!";
}

// Collects the parts but shows no room; update does that. The first clip is the one on display and
// the second the spare for the next slide, so the spare starts hidden.
void RoomsGameSetView::initialize(std::shared_ptr<vantorix::UIContainer> menu)
{
    const auto* assets = AssetManager::instance();
    m_asset = assets ? assets->getAsset(AssetManager::UI_ASSETS) : nullptr;
    m_rooms = menu->child<vantorix::UIContainer>("rooms");
    View::initialize(m_rooms->content());
    auto& rooms = *m_rooms;
    m_prevButton = rooms.child<vantorix::UIButton>("prevBtn");
    m_nextButton = rooms.child<vantorix::UIButton>("nextBtn");
    m_prevButton->setTextKey("PrevRoom");
    m_nextButton->setTextKey("NextRoom");
    m_prevButton->addListener(runtime::PointerEvent::PRESS, this, &RoomsGameSetView::onPrevPressed);
    m_nextButton->addListener(runtime::PointerEvent::PRESS, this, &RoomsGameSetView::onNextPressed);
    rooms.onClick("return_btn", this, &RoomsGameSetView::onReturn);
    m_roomAnimHelper1 = rooms.child<vantorix::UIMovie>("centerRoom.roomAnim1");
    m_roomAnimHelper2 = rooms.child<vantorix::UIMovie>("centerRoom.roomAnim2");
    m_roomAnimHelper2->setVisible(false);
    m_roomL = rooms.child<vantorix::UIContainer>("centerRoom.roomL");
    m_roomR = rooms.child<vantorix::UIContainer>("centerRoom.roomR");
    m_miniWindow = rooms.child<vantorix::UIContainer>("miniWindow");
    m_achievements = std::make_shared<AchievementsMiniWindowView>();
    m_achievements->init(rooms.child<vantorix::UIContainer>("miniWindow.achievements"), m_asset);
    for (int coin = 1; coin <= COINS; ++coin) {
        auto movie = rooms.child<vantorix::UIMovie>("miniWindow.coinsCounter.coin_" + std::to_string(coin));
        movie->gotoAndStop(1);
        m_coins.push_back(std::move(movie));
    }
}

int RoomsGameSetView::count()
{
    return m_dataProvider ? m_dataProvider->getNumberOfRooms(*this) : 0;
}

// Brings a position into the catalogue's range from either end. The remainder of a negative number
// is negative in C++, hence the added count: with 6 rooms, -1 gives (-1 + 6) % 6 = 5 and 7 gives
// (1 + 6) % 6 = 1. No rooms gives 0, which avoids dividing by zero.
int RoomsGameSetView::wrap(int position)
{
    const int rooms = count();
    return rooms == 0 ? 0 : ((position % rooms) + rooms) % rooms;
}

std::shared_ptr<GameRoom> RoomsGameSetView::room(int position)
{
    return m_dataProvider ? m_dataProvider->getRoomDataForIndex(*this, position) : nullptr;
}

// Builds a new card for the room and puts it in the slot in place of the old one. Positions count
// from 0 and symbol names from 1, so position 2 takes roomMc3, or roomLocked_3 when locked.
void RoomsGameSetView::fill(const Slot& slot, std::string_view path, int position, bool locked)
{
    const auto data = room(position);
    const auto ui = vantorix::services().getUIManager();
    if (!data || !ui)
        return;
    const std::string number = std::to_string(position + 1);
    const std::string name = (locked ? "roomLocked_" : "roomMc") + number;
    // A room past those that the bundle has a card for shows none.
    if (m_asset && !m_asset->hasSubcomponent(name))
        return;
    auto symbol = ui->factory()->createUIContainer(m_asset.get(), name);
    symbol->content()->setName(name);
    if (!locked)
        if (const auto label = symbol->optionalChild<vantorix::UILabel>("playBtn.playersCount_label"))
            label->setText(playersText(data->userCount()));
    // Keeps the card built last for each position, where refreshPlayers looks it up.
    if (m_roomsByID.size() <= static_cast<std::size_t>(position))
        m_roomsByID.resize(static_cast<std::size_t>(position) + 1);
    m_roomsByID[static_cast<std::size_t>(position)] = symbol;
    // With one room the side slots show the centre too, but its buttons stay with the slide clip that shows it.
    if (position == m_currentRoomIndex && path == CENTRE_SLOT) {
        m_currentContainer = symbol;
        // The former centre card loses its listeners before the pointers move on, so it can't play
        // or buy whatever room is current by then.
        if (m_playButton)
            m_playButton->removeListeners(this);
        if (m_buyButton)
            m_buyButton->removeListeners(this);
        m_playButton = symbol->optionalChild<vantorix::UIButton>("playBtn");
        m_buyButton = symbol->optionalChild<vantorix::UIButton>("buyRoom_Btn");
        if (m_playButton)
            m_playButton->onClick(this, &RoomsGameSetView::onPlay);
        if (m_buyButton)
            m_buyButton->onClick(this, &RoomsGameSetView::onBuy);
    }
    // A locked neighbour shows its price too, so that no card reads 0.
    if (const auto buy = symbol->optionalChild<vantorix::UIButton>("buyRoom_Btn"); buy && !buy->text().empty()) {
        buy->setText(m_decimalFormat.format(data->buyPrice()));
    }
    slot->removeChildAtByPath(0, path);
    slot->addChildByPath(*symbol, path);
}

// Sets the coins, achievements and background for that room. A payout of 3.5 gives whole = 3 and a
// remainder of 0.5, above 0.4: three coins go to frame 3, the fourth to frame 2 and the fifth to
// frame 1. A payout of 5 or more fills all five, and NaN counts as 0.
void RoomsGameSetView::showDetails(int position)
{
    const auto data = room(position);
    if (!data)
        return;
    const double payout = std::isnan(data->payout()) ? 0 : data->payout();
    const int whole = std::min(COINS, static_cast<int>(std::floor(std::max(0.0, payout))));
    const bool half = payout - std::floor(payout) > 0.4 && whole < COINS;
    for (int coin = 0; coin < COINS; ++coin)
        m_coins[static_cast<std::size_t>(coin)]->gotoAndStop(coin < whole ? 3 : (coin == whole && half ? 2 : 1));
    m_achievements->setAchievements(data->number() - 1, data->achievements());
    if (const auto background = m_miniWindow->optionalChild<vantorix::UIMovie>("miniWin"))
        background->gotoAndStop(data->number());
}

void RoomsGameSetView::updateAchievementData()
{
    if (const auto data = m_achievements ? room(m_currentRoomIndex) : nullptr)
        m_achievements->setAchievements(data->number() - 1, data->achievements());
}

// The centre card is built unlocked whatever available() says, while the sides ask it. The
// provider must give a room for every position below its count, as the neighbours are used
// unchecked.
void RoomsGameSetView::update(int position)
{
    if (!m_rooms || count() == 0)
        return;
    m_currentRoomIndex = wrap(position);
    fill(m_roomAnimHelper1, CENTRE_SLOT, m_currentRoomIndex, false);
    const int right = wrap(m_currentRoomIndex + 1);
    const int left = wrap(m_currentRoomIndex - 1);
    fill(m_roomR, SIDE_SLOT, right, !room(right)->available());
    fill(m_roomL, SIDE_SLOT, left, !room(left)->available());
    showDetails(m_currentRoomIndex);
}

void RoomsGameSetView::onRoomPurchased(const GameRoom& room)
{
    update(room.number() - 1);
}

// Moves one place. With 6 rooms and old = 5, NEXT makes position 0 the centre and loads beyond =
// wrap(7) = 1 into the right side; onFrame fills the opposite side at the end. The index and the
// details change at the start, ahead of the motion.
void RoomsGameSetView::slide(int direction)
{
    const int old = m_currentRoomIndex;
    m_direction = direction;
    m_currentRoomIndex = wrap(old + direction);
    // The way back is open once the carousel has moved.
    (direction == NEXT ? m_prevButton : m_nextButton)->setVisible(true);
    showDetails(m_currentRoomIndex);
    m_roomAnimHelper1->gotoAndPlay(direction == NEXT ? "left" : "right");
    fill(m_roomAnimHelper2, CENTRE_SLOT, m_currentRoomIndex, !room(m_currentRoomIndex)->available());
    m_roomAnimHelper2->gotoAndPlay(direction == NEXT ? "rright" : "rleft");
    const int beyond = wrap(old + 2 * direction);
    if (direction == NEXT)
        fill(m_roomR, SIDE_SLOT, beyond, !room(beyond)->available());
    else
        fill(m_roomL, SIDE_SLOT, beyond, !room(beyond)->available());
    startSlide();
}

// The frame is recorded before the swap, so it belongs to the outgoing clip. After the swap
// m_roomAnimHelper1 is the incoming clip, which onFrame watches and the next update fills.
void RoomsGameSetView::startSlide()
{
    m_sliding = true;
    m_rooms->setEnabled(false);
    m_roomAnimHelper2->setVisible(true);
    m_rooms->child<vantorix::UIContainer>("centerRoom")->content()->addChild(m_roomAnimHelper2->content());
    m_currentRoomAnimFrame = m_roomAnimHelper1->currentFrame();
    vantorix::ProcessManager::i().addAnimatedObject(this);
    std::swap(m_roomAnimHelper1, m_roomAnimHelper2);
}

void RoomsGameSetView::onFrame(double /*seconds*/)
{
    if (!m_roomAnimHelper1)
        return;
    // A clip found on the frame recorded last time has stopped, which is the only sign that the
    // slide is over.
    if (m_roomAnimHelper1->currentFrame() == m_currentRoomAnimFrame) {
        m_sliding = false;
        m_rooms->setEnabled(true);
        if (m_roomL->visible()) {
            const int left = wrap(m_currentRoomIndex - 1);
            fill(m_roomL, SIDE_SLOT, left, !room(left)->available());
        }
        if (m_roomR->visible()) {
            const int right = wrap(m_currentRoomIndex + 1);
            fill(m_roomR, SIDE_SLOT, right, !room(right)->available());
        }
        m_roomAnimHelper2->setVisible(false);
        // m_direction stays set while the pointer is down, so the carousel goes on room by room;
        // onRelease sets NONE, and the slide under way is then the last.
        if (m_direction == NONE)
            vantorix::ProcessManager::i().removeAnimatedObject(this);
        else
            slide(m_direction);
    }
    m_currentRoomAnimFrame = m_roomAnimHelper1->currentFrame();
}

void RoomsGameSetView::onPrevPressed()
{
    if (m_sliding || count() == 0)
        return;
    // Listens on the stage, so that letting go away from the arrow ends the run too.
    if (auto* stage = stageOf(display().get()))
        stage->addListener(runtime::PointerEvent::RELEASE, this, &RoomsGameSetView::onRelease);
    slide(PREV);
}

void RoomsGameSetView::onNextPressed()
{
    if (m_sliding || count() == 0)
        return;
    if (auto* stage = stageOf(display().get()))
        stage->addListener(runtime::PointerEvent::RELEASE, this, &RoomsGameSetView::onRelease);
    slide(NEXT);
}

void RoomsGameSetView::onRelease()
{
    m_direction = NONE;
    if (auto* stage = stageOf(display().get()))
        stage->removeListeners(this);
}

void RoomsGameSetView::onPlay()
{
    // During a slide the index already names the incoming room, so a press then is dropped.
    if (!m_sliding && m_onPlayHandler)
        m_onPlayHandler(m_currentRoomIndex);
}

void RoomsGameSetView::onBuy()
{
    if (!m_sliding && m_onBuyRoomHandler)
        m_onBuyRoomHandler(m_currentRoomIndex);
}

void RoomsGameSetView::onReturn()
{
    if (!m_sliding && m_onBackMainMenuHandler)
        m_onBackMainMenuHandler();
}

void RoomsGameSetView::refreshPlayers()
{
    // Re-armed first, so that the returns below don't end the refresh.
    m_refreshTimer.once(REFRESH_INTERVAL, this, &RoomsGameSetView::refreshPlayers);
    if (static_cast<std::size_t>(m_currentRoomIndex) >= m_roomsByID.size())
        return;
    const auto& symbol = m_roomsByID[static_cast<std::size_t>(m_currentRoomIndex)];
    const auto data = room(m_currentRoomIndex);
    if (!symbol || !data)
        return;
    if (const auto label = symbol->optionalChild<vantorix::UILabel>("playBtn.playersCount_label"))
        label->setText(playersText(data->userCount()));
}

// The stage listener goes first, because the stage is reached through display(), which the last
// line leaves without a container.
void RoomsGameSetView::destroy()
{
    if (auto* stage = stageOf(display().get()))
        stage->removeListeners(this);
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    m_refreshTimer.stop();
    m_roomsByID.clear();
    m_currentContainer = nullptr;
    m_playButton = m_buyButton = m_prevButton = m_nextButton = nullptr;
    m_roomAnimHelper1 = m_roomAnimHelper2 = nullptr;
    m_roomL = m_roomR = m_miniWindow = nullptr;
    if (const auto achievements = std::exchange(m_achievements, nullptr))
        achievements->destroy();
    m_coins.clear();
    m_rooms = nullptr;
    View::initialize(std::shared_ptr<runtime::Container>());
}

} // namespace game
