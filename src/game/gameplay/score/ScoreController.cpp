/*
 * Takes a match from its win message to credited rewards. onWin() stores the results, shows the
 * notice and starts a timer; onMatchOverTimer() turns the results into board rows and amounts to
 * credit, then opens the board. The board shows the winner's amounts, while the amounts kept for
 * the top bar are the local player's. credit() pays them out once, either when the board reports
 * the end of its animation or when closeBoard() runs first.
 */
#include "game/gameplay/score/ScoreController.h"

#include "game/AssetManager.h"
#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/MatchLobby.h"
#include "game/gameplay/MatchParts.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/score/MatchOverView.h"
#include "game/gameplay/score/ScoreView.h"
#include "game/layout/PopupLayoutManager.h"
#include "protocol/messages/Match.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/social/SocialManager.h"
#include "vantorix/social/SocialPlayerHandler.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/components/UIMovie.h"

#include <cmath>

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

void ScoreController::initialize(std::shared_ptr<vantorix::Room> room,
                                 std::shared_ptr<vantorix::ContentAsset> contentAsset, runtime::Object* screenAnchor,
                                 MatchLobby* lobby, runtime::Object* canvasAnchor)
{
    // The handler for the reward id is not among those below: onMatchOverTimer() adds it when the
    // local player has won.
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_screenAnchor = screenAnchor;
    m_canvasAnchor = canvasAnchor ? canvasAnchor : screenAnchor;
    m_lobby = lobby;
    m_rewardId.clear();
    addMessageHandler(M::WIN, this, &ScoreController::onWin);
    // Both messages close only the board, which credits it; a running notice and its timer carry
    // on.
    addMessageHandler(M::RESET, this, &ScoreController::closeBoard);
    addMessageHandler(M::NO_PLAYERS, this, &ScoreController::closeBoard);
    addMessageHandler(M::INIT, this, &ScoreController::onInit);
    addMessageHandler(M::LEVEL_UP, this, &ScoreController::onLevelUp);
}

// Index 0 is the runner-up, because the winner is left out of m_rows. Past the last row the empty
// result tells the board to hide that slot.
std::optional<ScoreItem> ScoreController::scoreItemForIndex(ScoreView&, int index)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return std::nullopt;
    return m_rows[static_cast<std::size_t>(index)];
}

void ScoreController::destroy()
{
    // Has to run while m_lobby is still set, because closing an uncredited board pays its rewards
    // into the lobby.
    closeBoard();
    closeMatchOver();
    m_delegate = nullptr;
    m_rows.clear();
    m_matchOverTimer.stop();
    // With no results left, a later showBoardNow() returns early.
    m_win.clear();
    // A level reached in this match is shown by this match's board, or by none.
    m_levelUp = false;
    m_lobby = nullptr;
    RoomBaseController::destroy();
}

void ScoreController::onInit(const vantorix::MultiplayerMessage& message)
{
    // Results are matched against this id, so until the message arrives it is -1 or the id of an
    // earlier one.
    m_myId = M::getInt(message, P::ID);
}

// Nothing is shown yet: the values wait for credit(), which then sets the level instead of adding
// XP. m_progress is shared with the match result, so the board's own reading replaces the one
// stored here if the local player is among the results.
void ScoreController::onLevelUp(const vantorix::MultiplayerMessage& message)
{
    m_levelUp = true;
    m_level = M::getInt(message, P::LEVEL);
    m_levelXp = M::getInt(message, P::XP);
    m_xpToLevel = M::getInt(message, P::XP_TO_LEVEL);
    m_progress = M::getNumber(message, P::XP_PROGRESS);
}

void ScoreController::onWin(const vantorix::MultiplayerMessage& message)
{
    std::vector<Result> results;
    int sum = 0;
    for (int group = 0; group < M::getLoopLength(message); ++group) {
        // Group 0 is the winner and the only one whose tickets are read. Gold arrives as a
        // fraction and is rounded, so 12.5 becomes 13.
        Result result{.id = M::getInt(message, P::ID, group),
                      .name = M::getString(message, P::NAME, group),
                      .score = M::getInt(message, P::SCORE, group),
                      .xpEarned = M::getInt(message, P::XP_EARNED, group),
                      .xpProgress = M::getNumber(message, P::XP_PROGRESS, group),
                      .gold = static_cast<int>(std::lround(M::getNumber(message, P::GOLD, group))),
                      .tickets = group == 0 ? M::getInt(message, P::TICKETS, group) : 0};
        sum += result.score;
        results.push_back(std::move(result));
    }
    // A match in which nobody scored gets no notice and no board, and leaves the stored results as
    // they were.
    if (sum <= 0)
        return;
    m_win = std::move(results);
    m_matchOverTimer.once(MATCH_OVER_MS, this, &ScoreController::onMatchOverTimer);
    auto* popups = PopupLayoutManager::instance();
    if (!popups)
        return;
    // Removes a notice still standing from an earlier win, so that two do not overlap.
    closeMatchOver();
    auto clip = MatchParts::factory().create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, m_contentAsset.get(),
                                                                "matchOver");
    m_matchOver = popups->createPopup<MatchOverView>(m_canvasAnchor.get(), clip,
                                                     PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
}

void ScoreController::onMatchOverTimer()
{
    // showBoardNow() can get here ahead of the timer, which must then not fire a second time.
    m_matchOverTimer.stop();
    if (m_win.empty())
        return;
    // A board still shown is credited with its own amounts before this one's are read.
    closeBoard();
    m_rows.clear();
    bool winner = false;
    // Zeroed first, so a local player who is not in the results is credited with no XP or gold.
    m_xpToCredit = 0;
    m_goldToCredit = 0;
    // A copy: the results are cleared below, before the board shows the winner's.
    const Result block = m_win.front();
    int scoreToPost = 0;
    for (std::size_t index = 0; index < m_win.size(); ++index) {
        const Result& result = m_win[index];
        if (result.id == m_myId) {
            m_progress = result.xpProgress;
            m_xpToCredit = result.xpEarned;
            m_goldToCredit = result.gold;
            if (result.score != 0)
                scoreToPost = result.score;
        }
        const auto picture = m_delegate ? m_delegate->getPlayerImageURL(*this, result.id) : std::string();
        if (index == 0) {
            if (result.id == m_myId) {
                if (m_lobby)
                    m_lobby->postWin();
                winner = true;
                // The handler is in place before the request goes out, so the answer finds it.
                addMessageHandler(M::GET_REWARD_ID, this, &ScoreController::onRewardId);
                send(protocol::goods::request::GetRewardId::TYPE);
            }
        } else {
            m_rows.push_back({result.name, result.score, result.xpEarned, result.gold, picture});
        }
    }
    // From here on a repeated call stops at the empty check above.
    m_win.clear();
    closeMatchOver();
    auto* popups = PopupLayoutManager::instance();
    const auto* assets = AssetManager::instance();
    // The results bundle is preferred; until it is available the clip comes from the match's own
    // content.
    const auto results = assets ? assets->getAsset(AssetManager::RESULTS_SCREEN) : nullptr;
    if (!popups)
        return;
    auto clip = MatchParts::factory().create<vantorix::UIMovie>(
        vantorix::UIMovie::INTERFACE, (results ? results : m_contentAsset).get(), "scoreBoard");
    m_board =
        popups->createPopup<ScoreView>(m_screenAnchor.get(), clip, PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    // These are the winner's figures, whoever is watching. If the winner earned 30 XP and 50 gold
    // and the local player 10 and 20, the board shows 30 and 50 and the top bar later gains 10 and
    // 20.
    m_board->setXp(block.xpEarned);
    m_board->setTickets(block.tickets);
    m_ticketsToCredit = winner ? block.tickets : 0;
    // Arms credit() for this board. The flag starts out true, so nothing is paid before a board
    // exists.
    m_credited = false;
    m_board->setWinnerName(block.name);
    m_board->setWinnerScore(block.score);
    m_board->setWinnerImage(m_delegate ? m_delegate->getPlayerImageURL(*this, block.id) : std::string());
    const auto* services = vantorix::ServiceResolver::current();
    // A guest on iOS who wins gets the board without its winner extras, though the tickets are
    // still credited.
    m_board->setYouWin(winner && !(services && services->isIOS() && services->isGuest()));
    m_board->setDataProvider(this);
    // Must precede startAnimation(), which launches a reward only towards a known target; without
    // a lobby nothing flies.
    if (m_lobby)
        m_board->setTargets(
            {m_lobby->xpLabelPosition(), m_lobby->goldLabelPosition(), m_lobby->ticketsLabelPosition()});
    m_board->addListener(ScoreView::PLAY_AGAIN, this, &ScoreController::onPlayAgain);
    m_board->addListener(ScoreView::MAIN_MENU, this, &ScoreController::onMainMenu);
    m_board->addListener(ScoreView::ANIMATION_END, this, &ScoreController::onAnimationEnd);
    m_board->addListener(ScoreView::BRAG, this, &ScoreController::onBrag);
    m_board->setGold(block.gold);
    m_board->redraw();
    m_board->startInitAnimation();
    m_board->startAnimation(block.gold, block.xpEarned);
    if (scoreToPost != 0)
        publishScore(scoreToPost);
}

void ScoreController::publishScore(int score)
{
    const auto* services = vantorix::ServiceResolver::current();
    // A player whose profile failed to load has no social player to post for.
    const auto me = services ? services->getMySocialPlayerHandler() : nullptr;
    if (!me)
        return;
    // The board stands whatever becomes of the post.
    runtime::runGuarded([&me, score] { me->publishScore(score); });
}

// Until this answer arrives m_rewardId is empty and onBrag() posts nothing.
void ScoreController::onRewardId(const vantorix::MultiplayerMessage& message)
{
    m_rewardId = M::getString(message, P::REWARD_ID);
}

void ScoreController::onAnimationEnd()
{
    credit();
}

void ScoreController::credit()
{
    // The exchange marks the board as paid before anything is added, so a second call returns
    // here. Without a lobby the rewards count as paid as well.
    if (std::exchange(m_credited, true) || !m_lobby)
        return;
    // The flag is used up here, so the next board adds XP again unless another level-up message
    // comes.
    if (std::exchange(m_levelUp, false))
        m_lobby->updateLevel(m_level, m_levelXp, m_xpToLevel, m_progress);
    else
        m_lobby->updateXP(m_xpToCredit, m_progress);
    m_lobby->setGold(runtime::addHeld(m_lobby->gold(), m_goldToCredit));
    m_lobby->setTickets(runtime::addHeld(m_lobby->tickets(), m_ticketsToCredit));
}

void ScoreController::onMainMenu()
{
    // The board is credited and gone before the delegate hears of it, since leaving may tear this
    // controller down.
    closeBoard();
    if (m_delegate)
        m_delegate->leftToMainMenu(*this);
}

void ScoreController::onPlayAgain()
{
    closeBoard();
    send(protocol::match::request::PlayAgain::TYPE);
}

void ScoreController::onBrag()
{
    auto* services = vantorix::ServiceResolver::current();
    if (!services)
        return;
    // Guests are offered a login in place of the post.
    if (services->isGuest()) {
        if (m_lobby)
            m_lobby->offerSocialLogin();
        return;
    }
    const auto me = services->getMySocialPlayerHandler();
    const auto social = services->getSocialManager();
    // Without a reward id there is nothing to collect; without the own player nobody to post for.
    if (m_rewardId.empty() || !me || !social)
        return;
    const auto data = services->applicationData();
    const auto link = data["fbContentRoot"].toText() + "/actions/brag/?rewardID=" + m_rewardId;
    runtime::Record action{{"name", "Collect Coins"}, {"link", link}};
    const auto feed = social->createFeed(
        "feed",
        {{"name", "I'm number one!"},
         {"link", link},
         {"picture", data["redirectRoot"].toText() + "/actions/brag/warn2.jpg"},
         {"caption", "I beat everyone at Plumaroo today, and\nI'm sharing the wealth, baby! These coins are for you!"},
         {"description", ""},
         {"message", ""},
         {"actions", runtime::Value(std::move(action))}});
    if (feed)
        feed->publish(*me);
}

void ScoreController::closeBoard()
{
    // The member is cleared first, so a nested call finds no board, while the local pointer keeps
    // the object alive until destroy() below. That matters when the call comes from one of the
    // board's own button events.
    const auto board = std::exchange(m_board, nullptr);
    if (!board)
        return;
    // Closing before the flights land still credits the top bar, once.
    credit();
    // Detached before the removal, so nothing the board dispatches while closing reaches this
    // controller.
    board->removeListeners(this);
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(board);
    board->destroy();
}

void ScoreController::closeMatchOver()
{
    PopupLayoutManager::close(m_matchOver);
}

} // namespace game
