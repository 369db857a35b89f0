/*
 * Fills and runs the popup that shows one challenge's players, countdown, word and drawing.
 * initialize binds the list and measures a row and the placeholder; the owner then sets the public
 * fields and the players and calls redraw. redraw makes the list pull its rows back through the
 * data provider methods, starts the countdown and the decoding of the picture, and may launch the
 * reward flight. redraw needs initialize first, because m_timer is null until then. destroy ends
 * all three activities before the base class tears the popup down.
 */
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardView.h"

#include "game/menus/challenge/leaderboard/ChallengeLeaderboardViewCell.h"

#include "game/AssetManager.h"
#include "game/menus/MenusManager.h"
#include "game/menus/challenge/util/ChallengePicture.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Container.h"
#include "runtime/paint/Surface.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIScroll.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace game {

namespace {

// The countdown's period. tick takes exactly one from timeLeft, so the two must change together.
constexpr runtime::Milliseconds SECOND = 1000;
constexpr double SWING = 5;
/// Frames before their last from which the star and the coin play on where they land.
constexpr int STAR_LANDING = 11;
constexpr int COIN_LANDING = 8;
const runtime::Surface::Limits PICTURE_LIMITS{.bytes = 512 * 1024, .side = 2048};

// Null while there is no AssetManager. The raw pointer owns nothing.
vantorix::ContentAsset* leaderboardBundle()
{
    const auto* assets = AssetManager::instance();
    return assets ? assets->getAsset(AssetManager::CHALLENGE_LEADERBOARD_ASSETS).get() : nullptr;
}

} // namespace

void ChallengeLeaderboardView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& popup = *uiContainer();
    const auto list = popup.child<vantorix::UIList>("playersList");
    const auto scroll = popup.child<vantorix::UIScroll>("scroll");
    // From here the list asks this view for row count, cells and heights, so m_players is the only
    // copy of the rows to keep right.
    list->setDataProvider(this);
    scroll->setContentToScroll(list);
    // The visible height comes from a separate marker component, not from the list, whose content
    // may be longer than the window.
    scroll->setMaskHeight(popup.child<vantorix::UIComponent>("playersListSize")->height());
    list->setUiScroll(scroll.get());
    if (const auto ui = vantorix::services().getUIManager()) {
        // One row is built only to measure it and is destroyed at once. Without a UI manager or a
        // sample, m_cellHeight keeps its default of 56.
        const auto sample = ui->factory()->createUIComponent(ChallengeLeaderboardViewCell::INTERFACE,
                                                             leaderboardBundle(), "friendSlotChallengeLB");
        if (sample) {
            m_cellHeight = sample->height();
            sample->destroyComponent();
        }
    }
    popup.onClick("close_btn", this, [this] { dispatch(CLOSE); });
    popup.onClick("inviteBtn", this, [this] { dispatch(INVITE); });
    m_timer = popup.child<vantorix::UILabel>("timmer_label");
    // Measured once, before a drawing is put inside, so the picture's size and the star's starting
    // point do not depend on later content.
    const auto placeholder = popup.child<vantorix::UIComponent>("canvasPlaceholder");
    m_placeholderWidth = placeholder->width();
    m_placeholderHeight = placeholder->height();
    // The star is added before the coin, and startFlight lists its start and target pairs in the
    // same order; swapping one alone would send each mark along the other's path.
    m_flight.add("starAnim", SWING, STAR_LANDING);
    m_flight.add("coinAnim", SWING, COIN_LANDING);
}

void ChallengeLeaderboardView::setPlayersData(std::vector<ChallengeLeaderboardDataEntry> rows)
{
    // After this an index into m_players is the list's row number, which can differ from
    // position() when rows were dropped. The list shows the change at the next redraw.
    std::erase_if(rows, [](const auto& row) { return row.imageURL().empty() || row.name().empty(); });
    m_players = std::move(rows);
}

// 3725 gives 01:02:05 and 360000 gives 100:00:00; a negative count reads as 00:00:00.
std::string ChallengeLeaderboardView::countdownText(int seconds)
{
    seconds = std::max(0, seconds);
    // The minutes are evaluated left to right: 3725 / 60 is 62, and 62 % 60 is 2.
    return fmt::format("The challenge ends in: {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ChallengeLeaderboardView::tick()
{
    // Stays at zero once reached; the timer itself runs on until destroy.
    timeLeft = std::max(0, timeLeft - 1);
    m_timer->setText(countdownText(timeLeft));
}

void ChallengeLeaderboardView::redraw()
{
    auto& popup = *uiContainer();
    m_countdown.every(SECOND, this, &ChallengeLeaderboardView::tick);
    popup.child<vantorix::UIList>("playersList")->redraw();
    popup.child<vantorix::UIComponent>("inviteBtn")->setVisible(isCreatedByMe);
    m_timer->setText(countdownText(timeLeft));
    std::string upper = word;
    // toupper is undefined for negative values, hence the unsigned char. It works byte by byte on
    // a copy, so word keeps its own case.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    popup.child<vantorix::UILabel>("wordIs_label")->setText("The word is \"" + upper + "\"");
    popup.child<vantorix::UILabel>("challengeLB_label")
        ->setText(isRewardCalculated ? "Challenge Over!" : "Ongoing Challenge");
    // Each redraw takes a new number and the callback keeps its own. After two quick redraws the
    // result numbered 1 finds m_picture at 2 and is dropped, so an older drawing cannot cover a
    // newer one.
    const unsigned picture = ++m_picture;
    // Decoding ends later, when the popup may already be gone, so the callback looks the
    // placeholder up again instead of holding it. On failure the placeholder stays as it is.
    runtime::Surface::decodeLater(
        challengeByteArray, PICTURE_LIMITS,
        runtime::bound(this,
                       [this, picture](const std::shared_ptr<runtime::Surface>& decoded) {
                           if (picture != m_picture || !uiContainer())
                               return;
                           const auto placeholder = uiContainer()->child<vantorix::UIContainer>("canvasPlaceholder");
                           challenges::showInPlaceholder(
                               *placeholder,
                               challenges::stretchedOntoWhite(decoded.get(), m_placeholderWidth, m_placeholderHeight));
                       }),
        runtime::bound(this, [](const std::string&) {}));
    // Comes after the list's redraw, because startFlight looks up the player's own cell in it.
    if (collectReward)
        startFlight();
}

// Sends the star from the drawing's centre to the XP label and the coin from the player's reward
// mark to the gold label. With xpReward 10 and coinsReward 0 only the star gets a target. Without
// a lobby both targets are a default Point.
void ChallengeLeaderboardView::startFlight()
{
    const auto* lobby = MenusManager::instance();
    const runtime::Point xpLabel = lobby ? lobby->topBarView()->xpLabelGlobalPosition() : runtime::Point{};
    const runtime::Point goldLabel = lobby ? lobby->topBarView()->goldLabelGlobalPosition() : runtime::Point{};
    auto& popup = *uiContainer();
    const auto placeholder = popup.child<vantorix::UIComponent>("canvasPlaceholder")->globalPosition();
    const auto list = popup.child<vantorix::UIList>("playersList");
    // Fallback start for the coin, used when no row is the player's or the list has no cell for
    // it.
    runtime::Point coinFrom = list->globalPosition();
    const auto me = std::ranges::find(m_players, true, &ChallengeLeaderboardDataEntry::isMe);
    if (me != m_players.end()) {
        const auto cell = std::dynamic_pointer_cast<ChallengeLeaderboardViewCell>(
            list->getCellAtIndex(static_cast<int>(me - m_players.begin())));
        if (cell)
            coinFrom = cell->rewardGlobalPosition();
    }
    // A reward of nothing does not fly.
    m_flight.start({{{placeholder.x + m_placeholderWidth / 2, placeholder.y + m_placeholderHeight / 2},
                     xpReward > 0 ? std::optional(xpLabel) : std::nullopt},
                    {coinFrom, coinsReward > 0 ? std::optional(goldLabel) : std::nullopt}},
                   runtime::bound(this, [this] { dispatch(ANIMATION_END); }));
}

int ChallengeLeaderboardView::numberOfRows(vantorix::UIList& /*list*/)
{
    return static_cast<int>(m_players.size());
}

// Builds a new cell on each call and fills it before handing it over. Null for a row outside
// m_players or without a UI manager.
std::shared_ptr<vantorix::UIComponent> ChallengeLeaderboardView::cellAtIndex(vantorix::UIList& /*list*/, int row)
{
    const auto ui = vantorix::services().getUIManager();
    if (!ui || row < 0 || row >= static_cast<int>(m_players.size()))
        return nullptr;
    const auto cell = ui->factory()->create<ChallengeLeaderboardViewCell>(ChallengeLeaderboardViewCell::INTERFACE,
                                                                          leaderboardBundle(), "friendSlotChallengeLB");
    cell->setData(m_players[static_cast<std::size_t>(row)]);
    return cell;
}

double ChallengeLeaderboardView::cellHeightAtIndex(vantorix::UIList& /*list*/, int /*row*/)
{
    // One height serves all rows, the one measured in initialize.
    return m_cellHeight;
}

void ChallengeLeaderboardView::destroy()
{
    m_countdown.stop();
    // Outdates a decode still under way, whose callback then returns before touching the popup.
    ++m_picture;
    m_flight.stop();
    Popup::destroy();
}

} // namespace game
