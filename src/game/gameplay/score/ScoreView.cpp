/*
 * Fills the score board and flies reward clips from its counters to the top bar. The owner sets
 * the amounts, the winner flag, the targets and the provider first, then calls redraw() and
 * startAnimation(), which read them. From then on onFrame() advances one shared progress value
 * from 0 to 1, places each flying clip by it, lands them together and dispatches ANIMATION_END.
 */
#include "game/gameplay/score/ScoreView.h"

#include "game/AssetManager.h"
#include "game/gameplay/MatchParts.h"
#include "game/gameplay/score/ScoreUserSlot.h"
#include "game/gameplay/score/ScoreViewDataProvider.h"
#include "runtime/display/Container.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/text/DecimalFormat.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/util/ProcessManager.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

/// A reward clip of the top bar's bundle, or null without one.
std::shared_ptr<vantorix::UIMovie> rewardClip(const std::string& symbol)
{
    // The clip goes on the overlay layer, not into the board, so it can travel beyond the board's
    // bounds; destroy() therefore has to remove it separately. It stays hidden until launch().
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(AssetManager::TOP_BAR_ASSETS) : nullptr;
    if (!bundle)
        return nullptr;
    const auto& ui = *vantorix::services().getUIManager();
    auto clip = ui.factory()->create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, bundle.get(), symbol);
    clip->setVisible(false);
    ui.layerManager()->addComponent(vantorix::UILayers::LAYER_OVERLAY, clip.get());
    return clip;
}

} // namespace

void ScoreView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    m_star.clip = rewardClip("starAnim");
    m_coin.clip = rewardClip("coinAnim");
    m_ticket.clip = rewardClip("ticketAnim");
    const auto& board = uiContainer();
    board->onClick("gobackBtn", this, &ScoreView::onMainMenu);
    board->onClick("playAgainBtn", this, &ScoreView::onPlayAgain);
    m_xpLabel = board->child<vantorix::UILabel>("xpCounter_label");
    m_coinsLabel = board->child<vantorix::UILabel>("coinsCounter_label");
    m_ticketsLabel = board->child<vantorix::UILabel>("ticketsCounter_label");
    m_pointsLabel = board->child<vantorix::UILabel>("pointsCounter_label");
    m_winnerLabel = board->child<vantorix::UILabel>("playerWin_label");
    m_winnerPicture = board->child<vantorix::UIImageHolder>("userImageHolder");
    if (!MatchParts::onWebPortal()) {
        m_bragButton = board->child<vantorix::UIButton>("bragBtn");
        m_bragButton->onClick(this, &ScoreView::onBrag);
        m_bragSign = childByPath("bragSign");
    }
    m_coinsLabel->setText("0");
    m_slots.clear();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const auto row = board->optionalChild<vantorix::UIContainer>("playerSlot_" + std::to_string(slot));
        // The first missing row ends the search, so a layout with fewer rows simply yields fewer
        // slots.
        if (!row)
            break;
        m_slots.push_back(std::make_shared<ScoreUserSlot>(row));
        // Slot 1 starts as place 2, since the winner has an area of their own.
        m_slots.back()->setPlace(std::to_string(slot + 1));
    }
}

void ScoreView::destroy()
{
    // Comes first because a frame arriving after the clips are gone would move a null clip.
    // ANIMATION_END is then not dispatched for a flight cut short.
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    for (auto* flight : {&m_star, &m_coin, &m_ticket})
        if (const auto clip = std::exchange(flight->clip, nullptr)) {
            clip->removeFromParent();
            clip->destroyComponent();
        }
    m_slots.clear();
    m_bragButton = nullptr;
    m_bragSign = nullptr;
    m_dataProvider = nullptr;
    Popup::destroy();
}

void ScoreView::setWinnerName(const std::string& name)
{
    m_winnerLabel->setText(name);
}

void ScoreView::setWinnerImage(const std::string& url)
{
    if (!url.empty())
        m_winnerPicture->loadImageFromURL(nullptr, url, true);
}

void ScoreView::setWinnerScore(int score)
{
    m_pointsLabel->setText(std::to_string(score) + " points");
}

void ScoreView::setXp(int xp)
{
    m_xp = xp;
    m_xpLabel->setText(std::to_string(xp));
}

void ScoreView::setTickets(int tickets)
{
    m_tickets = tickets;
    m_ticketsLabel->setText(std::to_string(tickets));
}

void ScoreView::setGold(int gold)
{
    m_gold = gold;
    m_coinsLabel->setText(vantorix::DecimalFormat("###,###,###").format(gold));
}

// Call before startAnimation(), which sends the ticket clip only for a win. The brag controls are
// null on the web portal, hence the tests.
void ScoreView::setYouWin(bool youWin)
{
    m_youWin = youWin;
    if (m_bragButton)
        m_bragButton->setVisible(youWin);
    if (m_bragSign)
        m_bragSign->setVisible(youWin);
}

void ScoreView::redraw()
{
    // The winner holds place 1, so the first row gets 2 even with an equal score. Scores of 90, 90
    // and 70 give places 2, 2 and 3: a tie shares a number and the next score takes the following
    // one.
    int place = 1;
    std::optional<ScoreItem> previous;
    for (int index = 0; index < static_cast<int>(m_slots.size()); ++index) {
        const auto& slot = m_slots[static_cast<std::size_t>(index)];
        const auto item = m_dataProvider ? m_dataProvider->scoreItemForIndex(*this, index) : std::nullopt;
        if (!item) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        slot->setName(item->name);
        slot->setScore(item->score);
        slot->setImageURL(item->imageURL);
        slot->setCoins(item->coins);
        slot->setXp(item->xp);
        // The index test has to stand first, as there is no previous item to read for row 0.
        if (index == 0 || item->score != previous->score)
            ++place;
        slot->setPlace(std::to_string(place));
        previous = item;
    }
}

void ScoreView::startInitAnimation()
{
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(uiContainer().get()))
        movie->gotoAndPlay("spring");
}

void ScoreView::startAnimation(int gold, int xp)
{
    m_progress = 0;
    // Clips fly only if both amounts are non-zero: 50 gold with 0 XP launches none. The progress
    // still runs to its end, so ANIMATION_END comes either way.
    if (gold != 0 && xp != 0) {
        launch(m_star, m_xpLabel, m_targets.xp);
        launch(m_coin, m_coinsLabel, m_targets.gold);
        if (m_youWin)
            launch(m_ticket, m_ticketsLabel, m_targets.tickets);
    }
    m_animating = true;
    vantorix::ProcessManager::i().addAnimatedObject(this);
}

void ScoreView::launch(Flight& flight, const std::shared_ptr<vantorix::UILabel>& from,
                       const std::optional<runtime::Point>& to)
{
    // A flight without a clip or target is left out, and place() and land() then skip it because
    // it is not flying.
    if (!flight.clip || !to)
        return;
    const auto rect = from->globalRectangle();
    flight.start = {rect.x, rect.y};
    flight.end = *to;
    // The path turned by a right angle, at the same length: from (0, 0) to (100, 0) it is (0,
    // 100). place() uses it to swing the clip sideways.
    flight.perpendicular = {flight.start.y - flight.end.y, flight.end.x - flight.start.x};
    flight.flying = true;
    const double angle = std::atan2(flight.end.y - flight.start.y, flight.end.x - flight.start.x);
    // The added 90 degrees leaves a clip flying straight up unrotated and turns one flying right
    // by 90.
    flight.clip->setRotation(angle * 180 / std::numbers::pi + 90);
    flight.clip->setPosition(flight.start);
    flight.clip->setVisible(true);
    flight.clip->gotoAndStop(1);
}

void ScoreView::place(Flight& flight) const
{
    if (!flight.flying)
        return;
    // One full sine wave over the flight, at most a fifth of the path's length to either side. On
    // a path of 100 the clip is 20 off the line at a quarter of the way, back on it at half, and
    // 20 off the other side at three quarters.
    const double swing = std::sin(6.2832 * m_progress) / 5;
    flight.clip->setPosition(
        {flight.start.x + (flight.end.x - flight.start.x) * m_progress + flight.perpendicular.x * swing,
         flight.start.y + (flight.end.y - flight.start.y) * m_progress + flight.perpendicular.y * swing});
    // Spreads the clip's frames over the flight but holds back the closing ones for land(). With
    // 36 frames it shows frame 1 at the start, 13 halfway and 26 at the end.
    flight.clip->gotoAndStop(static_cast<int>(std::floor((flight.clip->totalFrames() - 11) * m_progress + 1)));
}

void ScoreView::land(Flight& flight, int framesFromEnd) const
{
    if (!flight.flying)
        return;
    flight.clip->setPosition(flight.end);
    // Plays on from near the end of the clip: with 36 frames and 11 from the end, from frame 25.
    flight.clip->gotoAndPlay(flight.clip->totalFrames() - framesFromEnd);
    flight.flying = false;
}

void ScoreView::onFrame(double)
{
    if (!m_animating)
        return;
    // The step is per frame and ignores the time passed, so the flight lasts a number of frames
    // rather than of seconds.
    m_progress = std::min(1.0, m_progress + PROGRESS_STEP);
    for (auto* flight : {&m_star, &m_coin, &m_ticket})
        place(*flight);
    // 25 steps of 0.04 do not sum to exactly 1.
    if (m_progress < 1 - 1e-9)
        return;
    // The animation is fully ended before the dispatch below, so a listener may close the board or
    // start it anew.
    m_animating = false;
    vantorix::ProcessManager::i().removeAnimatedObject(this);
    land(m_star, 11);
    land(m_coin, 8);
    land(m_ticket, 8);
    dispatch(ANIMATION_END);
}

} // namespace game
