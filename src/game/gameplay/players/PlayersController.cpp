/*
 * Turns the room's messages into changes of the roster and of the players in it, then asks the
 * view to redraw; the view reads its rows back through userDataForIndex. A guess takes a longer
 * way: its points are credited at once, but the redraw waits for the end callback of the popup
 * that flies to the row. Slots passed to the view are indexes into m_roster, so whatever reorders
 * the vector also moves the rows. INIT brings the local id, which later handlers compare against.
 */
#include "game/gameplay/players/PlayersController.h"

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/MatchParts.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/players/AllGuessedView.h"
#include "game/gameplay/players/CorrectGuessingAdviceView.h"
#include "game/gameplay/players/OtherGuessingAdviceView.h"
#include "game/gameplay/players/Player.h"
#include "game/gameplay/players/PlayersView.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/util/DelayedCall.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/analytics/AnalyticManager.h"
#include "vantorix/debug/LogEntry.h"
#include "vantorix/debug/Logger.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

namespace {

/// Players who wait come last, by id; the others by score, then by id.
bool comesBefore(const std::shared_ptr<Player>& first, const std::shared_ptr<Player>& second)
{
    // When just one of the two waits, the first precedes exactly if the second is the waiting one.
    if (first->isWaiting() != second->isWaiting())
        return second->isWaiting();
    // Scores of waiting players play no part; among the rest the higher score leads.
    if (!first->isWaiting() && first->score() != second->score())
        return first->score() > second->score();
    // Ids break ties and keep the order strict: 30 points with id 7, 50 with id 9 and 30 with id 2
    // sort as 9, 2, 7.
    return first->id() < second->id();
}

} // namespace

void PlayersController::initialize(std::shared_ptr<vantorix::Room> room,
                                   std::shared_ptr<vantorix::ContentAsset> contentAsset, runtime::Object* chatAnchor,
                                   runtime::Object* canvasAnchor)
{
    initRoom(std::move(room));
    m_contentAsset = std::move(contentAsset);
    m_chatAnchor = chatAnchor;
    m_canvasAnchor = canvasAnchor;
    if (auto* view = playersView()) {
        view->setDataProvider(this);
        view->addListener(PlayersView::INVITE_FRIENDS, this, &PlayersController::onInvite);
    }
    addMessageHandler(M::INIT, this, &PlayersController::onInit);
    addMessageHandler(M::WELCOME, this, &PlayersController::onWelcome);
    addMessageHandler(M::JOIN, this, &PlayersController::onJoin);
    addMessageHandler(M::PLAYER_LEFT, this, &PlayersController::onLeft);
    addMessageHandler(M::CORRECT, this, &PlayersController::onCorrect);
    addMessageHandler(M::GUESSED, this, &PlayersController::onGuessed);
    addMessageHandler(M::ALL_GUESSED, this, &PlayersController::onAllGuessed);
    addMessageHandler(M::START, this, &PlayersController::onStart);
    addMessageHandler(M::RESET, this, &PlayersController::onReset);
    addMessageHandler(M::DRAW, this, &PlayersController::onDrawOrTurn);
    addMessageHandler(M::WIN, this, &PlayersController::onWin);
    addMessageHandler(M::TURN, this, &PlayersController::onDrawOrTurn);
    addMessageHandler(M::NO_PLAYERS, this, &PlayersController::onNoPlayers);
    addMessageHandler(M::WAITING_PLAYERS_JOINED, this, &PlayersController::onWaitingPlayersJoined);
    addMessageHandler(M::AVATAR_CHANGED, this, &PlayersController::onAvatarChanged);
    addMessageHandler(M::IN_ROUND_PLAY, this, &PlayersController::onInRoundPlay);
    m_newMatch = true;
    m_inMatch = false;
}

void PlayersController::destroy()
{
    auto* popups = PopupLayoutManager::instance();
    // The popups move into a local list and the fields are emptied first, so an end callback run
    // meanwhile would find no popup of its own to remove a second time. Empty fields add null
    // entries, which the loop skips.
    std::vector<std::shared_ptr<Popup>> feedback(m_checkMarks.begin(), m_checkMarks.end());
    feedback.push_back(std::exchange(m_ownGuess, nullptr));
    feedback.push_back(std::exchange(m_allGuessed, nullptr));
    m_checkMarks.clear();
    for (const auto& popup : feedback)
        if (popup) {
            if (popups)
                popups->removePopup(popup);
            popup->destroy();
        }
    if (auto* view = playersView())
        view->removeListener(PlayersView::INVITE_FRIENDS, this, &PlayersController::onInvite);
    m_roster.clear();
    m_drawer = nullptr;
    m_contentAsset = nullptr;
    m_delegate = nullptr;
    // The base goes last because the listener above is removed through the view.
    RoomBaseController::destroy();
}

std::shared_ptr<Player> PlayersController::playerById(int id) const
{
    // The first match is the only one, as onWelcome and onJoin look an id up before adding it.
    const auto found = std::ranges::find_if(m_roster, [id](const auto& player) { return player->id() == id; });
    return found == m_roster.end() ? nullptr : *found;
}

std::string PlayersController::playerNameById(int id) const
{
    const auto player = playerById(id);
    // An unknown id gives an empty string, so callers need no null check.
    return player ? player->name() : std::string();
}

std::string PlayersController::playerImageUrlById(int id) const
{
    const auto player = playerById(id);
    return player ? player->imageURL() : std::string();
}

std::shared_ptr<Player> PlayersController::userDataForIndex(PlayersView&, int index)
{
    // An index past either end gives null, so the view may ask for more rows than there are
    // players.
    return index >= 0 && index < static_cast<int>(m_roster.size()) ? m_roster[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

bool PlayersController::isWaiting() const
{
    const auto me = playerById(m_myId);
    // False as well while the local player is not in the roster.
    return me && me->isWaiting();
}

std::vector<std::shared_ptr<Player>> PlayersController::getPlayers() const
{
    std::vector<std::shared_ptr<Player>> others;
    std::ranges::copy_if(m_roster, std::back_inserter(others),
                         [this](const auto& player) { return player->id() != m_myId; });
    return others;
}

PlayersView* PlayersController::playersView() const
{
    return dynamic_cast<PlayersView*>(view().get());
}

void PlayersController::redraw()
{
    if (auto* view = playersView())
        view->redraw();
}

std::shared_ptr<Player> PlayersController::makePlayer(const vantorix::MultiplayerMessage& message, int group)
{
    // The group picks one player's fields from a message that repeats them; NO_GROUP is passed for
    // a message about a single player. Without a delegate the picture address stays empty.
    const auto picture = m_delegate ? m_delegate->resolvePlayerImageURL(*this, M::getString(message, P::USER_ID, group),
                                                                        M::getInt(message, P::AVATAR, group))
                                    : std::string();
    auto player =
        std::make_shared<Player>(M::getInt(message, P::ID, group), M::getString(message, P::NAME, group), picture);
    player->setIsWaiting(M::getBoolean(message, P::WAITING_NEXT_ROUND, group));
    player->setScore(M::getInt(message, P::SCORE, group));
    return player;
}

int PlayersController::positionOf(int id) const
{
    const auto found = std::ranges::find_if(m_roster, [id](const auto& player) { return player->id() == id; });
    return found == m_roster.end() ? -1 : static_cast<int>(found - m_roster.begin());
}

void PlayersController::setDrawer(int id)
{
    // Every flag is rewritten, so the mark moves from the former drawer to the new one in a single
    // pass.
    for (const auto& player : m_roster)
        player->setIsDrawing(player->id() == id);
    if (auto drawer = playerById(id))
        m_drawer = std::move(drawer);
}

void PlayersController::credit(const vantorix::MultiplayerMessage& message)
{
    // The id must be in the roster, since the result is used without a test; both callers check
    // positionOf first.
    const auto player = playerById(M::getInt(message, P::ID));
    player->setGuessed(true);
    // The guesser's score is a new total, while the drawer's award is added: a drawer at 40 with
    // an award of 10 goes to 50.
    player->setScore(M::getInt(message, P::SCORE));
    if (m_drawer)
        m_drawer->setScore(m_drawer->score() + M::getInt(message, P::DRAW_AWARD));
}

void PlayersController::clearRound(bool zeroScores)
{
    // Waiting flags are left alone, since only onWaitingPlayersJoined lets a player in.
    for (const auto& player : m_roster) {
        if (zeroScores)
            player->setScore(0);
        player->setIsDrawing(false);
        player->setGuessed(false);
    }
}

void PlayersController::onInit(const vantorix::MultiplayerMessage& message)
{
    m_myId = M::getInt(message, P::ID);
}

void PlayersController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    // The message replaces the whole roster. The drawer is dropped too, or awards would go to a
    // player object that is no longer listed.
    m_roster.clear();
    m_drawer = nullptr;
    // A repeated id is skipped and its first entry stays: ids 4, 4, 9 make two rows.
    for (int group = 0; group < M::getLoopLength(message); ++group)
        if (!playerById(M::getInt(message, P::ID, group)))
            m_roster.push_back(makePlayer(message, group));
    redraw();
}

void PlayersController::onJoin(const vantorix::MultiplayerMessage& message)
{
    // A second JOIN for a listed id changes nothing, so that player's score and flags survive.
    if (!playerById(M::getInt(message, P::ID)))
        m_roster.push_back(makePlayer(message, M::NO_GROUP));
    redraw();
}

void PlayersController::onLeft(const vantorix::MultiplayerMessage& message)
{
    const int position = positionOf(M::getInt(message, P::ID));
    if (position >= 0)
        m_roster.erase(m_roster.begin() + position);
    redraw();
}

void PlayersController::onAvatarChanged(const vantorix::MultiplayerMessage& message)
{
    const auto player = playerById(M::getInt(message, P::ID));
    // Without a delegate no address can be resolved, so the present picture stays.
    if (!player || !m_delegate)
        return;
    player->setImageURL(
        m_delegate->resolvePlayerImageURL(*this, M::getString(message, P::USER_ID), M::getInt(message, P::AVATAR)));
    redraw();
}

void PlayersController::onWaitingPlayersJoined(const vantorix::MultiplayerMessage& message)
{
    for (int group = 0; group < M::getLoopLength(message); ++group) {
        const int id = M::getInt(message, P::ID, group);
        const auto player = playerById(id);
        if (!player)
            continue;
        player->setIsWaiting(false);
        // A player let in while a match runs never saw its START, so the event is reported here
        // instead.
        if (id == m_myId && m_inMatch)
            reportLevelEvent("PlayerStartedMatch");
        // The reset asked for by resetScores happens once, when the local player is among those
        // let in, and it zeroes everybody's score. The flag is then lowered so that later joins
        // keep their points.
        if (id == m_myId && m_pendingReset) {
            clearRound(true);
            m_pendingReset = false;
        }
    }
    redraw();
}

void PlayersController::onDrawOrTurn(const vantorix::MultiplayerMessage& message)
{
    setDrawer(M::getInt(message, P::ID));
    // The drawer's mark shows at once, and the points of a match before are gone.
    redraw();
}

void PlayersController::onInRoundPlay(const vantorix::MultiplayerMessage& message)
{
    // Let into the running match, the player waits no more: the points of this match are its own, not to be zeroed.
    m_pendingReset = false;
    setDrawer(M::getInt(message, P::ID));
    redraw();
}

void PlayersController::onGuessed(const vantorix::MultiplayerMessage& message)
{
    // The slot stays valid after the credit, which changes scores but not the order of the roster.
    const int position = positionOf(M::getInt(message, P::ID));
    if (position < 0)
        return;
    credit(message);
    showCheckMark(position);
}

void PlayersController::onCorrect(const vantorix::MultiplayerMessage& message)
{
    // While waiting, the guess gets its animation but no credit: the roster stays untouched, and
    // the score is flagged as not to be shown.
    if (M::getBoolean(message, P::WAITING_NEXT_ROUND)) {
        if (auto* services = vantorix::ServiceResolver::current())
            services->getLogger().printCustom(this, "onCorrect", "correct handler: waiting next round",
                                              vantorix::LogEntry::MESSAGE);
        showOwnGuess(M::getInt(message, P::POINTS), 0, false);
        return;
    }
    if (positionOf(M::getInt(message, P::ID)) < 0)
        return;
    credit(message);
    // The popup aims at the local player's row. If that id is not listed, positionOf gives -1 and
    // max turns it into slot 0, so the view never gets a negative slot.
    showOwnGuess(M::getInt(message, P::POINTS), std::max(0, positionOf(m_myId)), true);
}

void PlayersController::onAllGuessed(const vantorix::MultiplayerMessage& message)
{
    auto* popups = PopupLayoutManager::instance();
    // The client whose own id the message carries shows nothing.
    if (M::getInt(message, P::ID) == m_myId || !popups)
        return;
    auto clip = MatchParts::factory().create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, m_contentAsset.get(),
                                                                "allGuessAnimation");
    if (m_allGuessed)
        m_allGuessed->destroy();
    m_allGuessed = popups->createPopup<AllGuessedView>(m_canvasAnchor.get(), clip,
                                                       PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    // The timer is bound to the popup rather than to the controller, as its task ends with that
    // popup.
    DelayedCall::create(AllGuessedView::SHOWN_SECONDS,
                        runtime::bound(m_allGuessed.get(), [this, shown = m_allGuessed.get()] {
                            // Remove the popup only if it is still the current one; a later
                            // message may have put another in the field.
                            if (m_allGuessed.get() == shown)
                                removeFeedback(std::exchange(m_allGuessed, nullptr));
                        }));
}

void PlayersController::onReset(const vantorix::MultiplayerMessage& message)
{
    // A message without a second value counts as 0, the end of a round. 1 starts a new match with
    // zeroed scores, and any other nonzero value starts one with the scores kept.
    const int resetScores = message.length() > 1 ? message.getInt(1) : 0;
    if (resetScores != 0) {
        clearRound(resetScores == 1);
        m_newMatch = true;
        // A new match shows its zeros at once, not at some later message.
        redraw();
        return;
    }
    clearRound(false);
    auto* view = playersView();
    if (!view)
        return;
    // The order matters: a running animation is stopped, the rows are drawn in the old order with
    // the round's marks cleared, and only then is the roster sorted and the new animation started.
    // Sorting before the redraw would put the rows in their new order at once.
    view->stopAnimation();
    view->redraw();
    std::ranges::stable_sort(m_roster, comesBefore);
    view->startAnimation();
}

void PlayersController::onNoPlayers()
{
    if (auto* view = playersView())
        view->stopAnimation();
    // Scores and marks are cleared, but the players stay in the roster.
    clearRound(true);
    redraw();
}

void PlayersController::onStart()
{
    // Only the first START of a match counts; the flag rises again in onReset when a new match
    // begins.
    if (!m_newMatch)
        return;
    // The drawing player's client alone adds this event, while every client reaching this point
    // reports its own start below.
    if (m_delegate && m_delegate->isPlayerDrawing(*this))
        reportLevelEvent("ServerStartedMatch");
    reportLevelEvent("PlayerStartedMatch");
    m_newMatch = false;
    m_inMatch = true;
}

void PlayersController::reportLevelEvent(const std::string& name)
{
    const auto* services = vantorix::ServiceResolver::current();
    const auto analytics = services ? services->getAnalyticManager() : nullptr;
    // Without a delegate the label is just "Room".
    if (analytics)
        analytics->handleLevelEvent(name, "Room" + (m_delegate ? m_delegate->getRoomId(*this) : std::string()));
}

void PlayersController::onInvite()
{
    if (m_delegate)
        m_delegate->inviteFriends(*this);
}

void PlayersController::showCheckMark(int slot)
{
    auto* popups = PopupLayoutManager::instance();
    auto* view = playersView();
    // With no popup there is no end callback, so the credited score must be drawn now.
    if (!popups || !view) {
        redraw();
        return;
    }
    auto clip = MatchParts::factory().create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, m_contentAsset.get(),
                                                                "checkMark");
    auto mark =
        popups->createPopup<OtherGuessingAdviceView>(m_chatAnchor.get(), clip, PopupLayoutManager::ALIGN_CENTER_CENTER);
    m_checkMarks.push_back(mark);
    // Several marks can be in flight together, so the callback finds its own by address. The raw
    // pointer is compared, never dereferenced.
    mark->setData(view->getMarkPosition(slot), runtime::bound(this, [this, shown = mark.get()] {
                      const auto found =
                          std::ranges::find_if(m_checkMarks, [shown](const auto& mark) { return mark.get() == shown; });
                      if (found == m_checkMarks.end())
                          return;
                      // This copy keeps the popup alive once its entry is erased, until
                      // removeFeedback has finished with it.
                      const auto mark = *found;
                      m_checkMarks.erase(found);
                      removeFeedback(mark);
                      redraw();
                  }));
}

void PlayersController::showOwnGuess(int points, int slot, bool showPoints)
{
    auto* popups = PopupLayoutManager::instance();
    auto* view = playersView();
    if (!popups || !view) {
        redraw();
        return;
    }
    auto container = MatchParts::factory().createUIContainer(m_contentAsset.get(), "guessAnimation");
    // Unlike check marks, just one of these is shown: a second guess message takes down the first
    // popup before making its own.
    if (m_ownGuess)
        removeFeedback(std::exchange(m_ownGuess, nullptr));
    m_ownGuess = popups->createPopup<CorrectGuessingAdviceView>(m_canvasAnchor.get(), container,
                                                                PopupLayoutManager::ALIGN_CENTER_CENTER, true, true);
    m_ownGuess->setScoreData(points, view->getScorePosition(slot), showPoints,
                             runtime::bound(this, [this, shown = m_ownGuess.get()] {
                                 // The field may hold a newer popup by now, which must stay; the
                                 // redraw is done either way, so the credited score appears.
                                 if (m_ownGuess.get() == shown)
                                     removeFeedback(std::exchange(m_ownGuess, nullptr));
                                 redraw();
                             }));
}

void PlayersController::removeFeedback(const std::shared_ptr<Popup>& popup)
{
    if (!popup)
        return;
    // The popup leaves the layout manager before it is destroyed, and it is destroyed even when
    // there is no manager.
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(popup);
    popup->destroy();
}

} // namespace game
