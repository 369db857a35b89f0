/*
 * Turns match messages into the contents of one message bar and into short system lines. Turn and
 * draw messages settle whether the local player draws, and a hardness message stores the drawer's
 * name, picture and hardness word. None of this shows until onStart, which creates the bar if
 * there is none and fills it for the drawing or the guessing role. The hint methods pass straight
 * on to the bar. System lines need the bar too, and a new line hides the one before it.
 */
#include "game/gameplay/indications/messagebar/MessageBarController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/messagebar/MessageBarView.h"
#include "game/gameplay/indications/messagebar/SystemMessageView.h"
#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UILabel.h"

#include <fmt/format.h>

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

/// "point" for none, "points" for any other count.
std::string points(int count)
{
    return count > 0 ? "points" : "point";
}

} // namespace

void MessageBarController::addHandlers()
{
    // The pointers are dropped without taking anything off the screen. onStart creates a bar only
    // when this pointer is null, so a stale one would make the new match write to the old bar.
    m_messageBarView = nullptr;
    m_systemMessageView = m_systemMessageViewToRemove = nullptr;
    m_isDrawing = false;
    m_friendName = m_harness = m_userImageURL = "";
    addMessageHandler(M::TURN, this, &MessageBarController::onTurn);
    addMessageHandler(M::DRAW, this, &MessageBarController::onDraw);
    addMessageHandler(M::HARDNESS, this, &MessageBarController::onHardness);
    addMessageHandler(M::RESET, this, &MessageBarController::onReset);
    addMessageHandler(M::START, this, &MessageBarController::onStart);
    addMessageHandler(M::IN_ROUND_PLAY, this, &MessageBarController::onInRoundPlay);
    addMessageHandler(M::CORRECT, this, &MessageBarController::onCorrect);
    addMessageHandler(M::CORRECT_GUESS, this, &MessageBarController::onCorrectGuess);
}

void MessageBarController::setWordLength(int length)
{
    // A length that comes before the bar exists is dropped, not kept for later.
    if (m_messageBarView)
        m_messageBarView->setWordLength(length);
}

void MessageBarController::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    if (m_messageBarView)
        m_messageBarView->setLetter(letter, indices);
}

runtime::Point MessageBarController::hintPosition()
{
    if (!m_messageBarView)
        return {0, 0};
    // Slots at x 100 and y 20 that are 60 wide give the point (130, 20).
    const runtime::Rect slots = m_messageBarView->guessWordLabel()->globalRectangle();
    return {slots.x + slots.width / 2, slots.y};
}

void MessageBarController::onTurn()
{
    m_isDrawing = false;
}

void MessageBarController::onDraw(const vantorix::MultiplayerMessage& message)
{
    m_isDrawing = true;
    m_userImageURL = playerImageURL(M::getInt(message, P::ID));
}

void MessageBarController::onHardness(const vantorix::MultiplayerMessage& message)
{
    // While the local player draws, m_userImageURL holds their own picture, which keepDrawer would
    // overwrite.
    if (!m_isDrawing)
        keepDrawer(M::getInt(message, P::ID), M::getInt(message, P::HARDNESS));
}

void MessageBarController::onStart()
{
    if (!m_messageBarView) {
        m_messageBarView = Notices::show<MessageBarView>(drawingArea(), contentAsset(), "guessDraw_bar",
                                                         {.align = PopupLayoutManager::ALIGN_TOP_RIGHT,
                                                          .layer = PopupLayoutManager::POPUP_LAYER_2,
                                                          .asMovie = true});
        Notices::passPointerThrough(*m_messageBarView);
    }
    if (m_isDrawing) {
        auto* delegate = this->delegate();
        m_messageBarView->setDrawingData(delegate ? delegate->getSelectedWord(*this).text : "", m_userImageURL);
    } else {
        m_messageBarView->setGuessingData(m_friendName, m_harness, m_userImageURL);
    }
}

void MessageBarController::onInRoundPlay(const vantorix::MultiplayerMessage& message)
{
    // The drawer must be stored first, because onStart reads the stored name, hardness word and
    // picture.
    keepDrawer(M::getInt(message, P::ID), M::getInt(message, P::HARDNESS));
    onStart();
}

void MessageBarController::onReset(const vantorix::MultiplayerMessage& message)
{
    // The item at index 1 is optional: without it, or with a value other than 1, the reset is one
    // within the match, and the bar stays up with its slots emptied.
    const bool newMatch = message.length() > 1 && message.getInt(1) == 1;
    if (newMatch)
        Notices::remove(m_messageBarView);
    Notices::remove(m_systemMessageView);
    Notices::remove(m_systemMessageViewToRemove);
    if (m_messageBarView)
        m_messageBarView->reset();
}

void MessageBarController::onCorrect(const vantorix::MultiplayerMessage& message)
{
    const int earned = M::getInt(message, P::POINTS);
    showSystemMessage(fmt::format("You got it! you got {} {}, you now have {}", earned, points(earned),
                                  M::getInt(message, P::SCORE)));
}

void MessageBarController::onCorrectGuess(const vantorix::MultiplayerMessage& message)
{
    if (!m_isDrawing)
        return;
    const int award = M::getInt(message, P::DRAW_AWARD);
    const std::string name = M::getString(message, P::OTHER_NAME);
    showSystemMessage(fmt::format("{} guessed the word, you earn {} {}!", name, award, points(award)),
                      runtime::characterCount(name));
    Notices::playSound("word_guessed");
}

void MessageBarController::keepDrawer(int playerId, int hardness)
{
    m_friendName = playerName(playerId);
    m_userImageURL = playerImageURL(playerId);
    // The range check comes before the cast, which would turn -1 into a huge index. Hardness 1
    // gives "medium"; 3 or -1 gives an empty word.
    const bool known = hardness >= 0 && hardness < static_cast<int>(m_hardnessValues.size());
    m_harness = known ? m_hardnessValues[static_cast<std::size_t>(hardness)] : "";
}

void MessageBarController::showSystemMessage(const std::string& text, int nameCharacters)
{
    // At most two lines are held, the current one and a hidden one before it. When a third comes,
    // the first is removed and the second is hidden and waits for its own removal.
    Notices::remove(m_systemMessageViewToRemove);
    if (m_systemMessageView) {
        m_systemMessageView->setVisible(false);
        m_systemMessageViewToRemove = std::exchange(m_systemMessageView, nullptr);
    }
    // Without a bar the earlier lines are still put away, but no new one is shown.
    if (!m_messageBarView)
        return;
    auto* canvas = Notices::drawingArea();
    const double below = canvas ? canvas->getCanvasPosition().y : 0;
    m_systemMessageView = Notices::show<SystemMessageView>(
        drawingArea(), contentAsset(), "newMssg_anim",
        {.align = PopupLayoutManager::ALIGN_TOP_CENTER, .asMovie = true, .offsetY = below});
    Notices::passPointerThrough(*m_systemMessageView);
    m_systemMessageView->setMessage(text, nameCharacters);
}

} // namespace game
