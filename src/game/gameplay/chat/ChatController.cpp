/*
 * Turns room messages into chat lines, player colours and an open or closed text field, and sends
 * the player's own text to the room. initialize ties a handler to each message type it listens for
 * and one to the view's chat event; from then on the handlers run as messages arrive. A colour is
 * either free, in m_freeColors, or held by a player id in m_colorMap, and moves between the two as
 * players come and go. The role flags set by draw and turn decide what start does with the field.
 */
#include "game/gameplay/chat/ChatController.h"

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/MatchLobby.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/chat/ChatView.h"
#include "game/util/Badwords.h"
#include "protocol/messages/Match.h"

#include <algorithm>

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

namespace {

constexpr auto CHAT_BUTTON = "CHAT";
constexpr auto GUESS_BUTTON = "GUESS";
constexpr auto LEFT_TEXT = "has left the match";
constexpr auto DRAW_THIS = "Draw this > ";

// Blanks alone give an empty string, which onChat does not send. For "  hi \n" the first kept
// character is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2 and "hi" remains.
std::string trimmed(const std::string& text)
{
    constexpr auto BLANKS = " \t\r\n";
    const auto begin = text.find_first_not_of(BLANKS);
    return begin == std::string::npos ? std::string() : text.substr(begin, text.find_last_not_of(BLANKS) - begin + 1);
}

} // namespace

void ChatController::initialize(std::shared_ptr<vantorix::Room> room, MatchLobby* lobby)
{
    initRoom(std::move(room));
    m_lobby = lobby;
    // The palette is refilled here, so a new room starts with ten colours to give; destroy empties
    // the map that goes with it.
    m_freeColors.assign(m_charColors.begin(), m_charColors.end());
    m_roleKnown = false;
    if (auto* view = chatView()) {
        view->addListener(ChatView::CHAT_EVENT, this, &ChatController::onChat);
        view->setEnabled(false);
    }
    addMessageHandler(M::INIT, this, &ChatController::onInit);
    addMessageHandler(M::CHAT, this, &ChatController::onLine);
    addMessageHandler(M::SAY, this, &ChatController::onLine);
    addMessageHandler(M::CORRECT, this, &ChatController::onCorrect);
    addMessageHandler(M::PLAYER_LEFT, this, &ChatController::onLeft);
    addMessageHandler(M::SYSTEM, this, &ChatController::onSystem);
    addMessageHandler(M::WELCOME, this, &ChatController::onWelcome);
    addMessageHandler(M::JOIN, this, &ChatController::onJoin);
    addMessageHandler(M::DRAW, this, &ChatController::onDraw);
    addMessageHandler(M::TURN, this, &ChatController::onTurn);
    addMessageHandler(M::START, this, &ChatController::onStart);
    addMessageHandler(M::WIN, this, &ChatController::onEnd);
    addMessageHandler(M::NO_PLAYERS, this, &ChatController::onEnd);
    addMessageHandler(M::ROUND_INFO, this, &ChatController::onOpen);
    addMessageHandler(M::TIME_OVER, this, &ChatController::onOpen);
}

void ChatController::handleKeyDown(const runtime::KeyEvent& event)
{
    if (auto* view = chatView(); view && view->enabled())
        view->handleKeyDown(event);
}

void ChatController::setFocus()
{
    if (auto* view = chatView())
        view->setFocusOnTextField();
}

void ChatController::destroy()
{
    if (auto* view = chatView())
        view->removeListener(ChatView::CHAT_EVENT, this, &ChatController::onChat);
    m_colorMap.clear();
    m_shouldEnableChat = false;
    m_roleKnown = false;
    m_delegate = nullptr;
    m_lobby = nullptr;
    RoomBaseController::destroy();
}

runtime::Rgb ChatController::colorOf(int id) const
{
    const auto found = m_colorMap.find(id);
    return found == m_colorMap.end() ? 0 : found->second;
}

ChatView* ChatController::chatView() const
{
    return dynamic_cast<ChatView*>(view().get());
}

// Colours are taken from the back: the first id gets 0x000088, the next 0x008800. An id that
// already has one keeps it, so init, welcome and join may name the same player. After ten the list
// is empty and further ids stay out of the map, which colorOf answers with 0.
void ChatController::assignColor(int id)
{
    if (m_colorMap.contains(id) || m_freeColors.empty())
        return;
    m_colorMap[id] = m_freeColors.back();
    m_freeColors.pop_back();
}

void ChatController::releaseColor(int id)
{
    const auto found = m_colorMap.find(id);
    if (found == m_colorMap.end())
        return;
    // The search keeps a colour from being listed twice, which would let two players share it.
    if (std::ranges::find(m_freeColors, found->second) == m_freeColors.end())
        m_freeColors.push_back(found->second);
    m_colorMap.erase(found);
}

void ChatController::onChat()
{
    auto* view = chatView();
    if (!view)
        return;
    const auto text = trimmed(view->text());
    if (!text.empty() && text != ChatView::DEFAULT_CHAT_MESSAGE && text != ChatView::DEFAULT_GUESS_MESSAGE) {
        // The filter applies to what is sent; the player's own log shows the text as typed.
        send(protocol::match::request::Guess::TYPE, Badwords::Filter(text));
        view->logLabeledText(m_name, text, m_color);
    }
    view->clearText();
    view->setFocusOnTextField();
}

void ChatController::onInit(const vantorix::MultiplayerMessage& message)
{
    m_name = M::getString(message, P::NAME);
    const int id = M::getInt(message, P::ID);
    // The colour must be assigned before it is read, or m_color would stay black.
    assignColor(id);
    m_color = colorOf(id);
    if (auto* view = chatView()) {
        view->setButtonText(CHAT_BUTTON);
        view->setDefaultText(ChatView::DEFAULT_CHAT_MESSAGE);
    }
}

void ChatController::onLine(const vantorix::MultiplayerMessage& message)
{
    if (auto* view = chatView())
        view->logLabeledText(M::getString(message, P::NAME), M::getString(message, P::TEXT),
                             colorOf(M::getInt(message, P::ID)));
}

void ChatController::onSystem(const vantorix::MultiplayerMessage& message)
{
    if (auto* view = chatView())
        view->logLabeledText(SYSTEM_NAME, M::getString(message, P::TEXT), SYSTEM_COLOR);
}

void ChatController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    if (auto* view = chatView())
        view->setEnabled(true);
    // One message lists several players by index; ids met before, such as the player's own from
    // init, keep their colour.
    for (int player = 0; player < M::getLoopLength(message); ++player)
        assignColor(M::getInt(message, P::ID, player));
}

void ChatController::onJoin(const vantorix::MultiplayerMessage& message)
{
    assignColor(M::getInt(message, P::ID));
}

void ChatController::onLeft(const vantorix::MultiplayerMessage& message)
{
    const int id = M::getInt(message, P::ID);
    // Logged before the colour is released, as colorOf would answer black afterwards.
    if (auto* view = chatView())
        view->logLabeledText(M::getString(message, P::NAME), LEFT_TEXT, colorOf(id));
    releaseColor(id);
}

// This player is to draw: the field closes, and onStart will log the word instead of opening it.
void ChatController::onDraw()
{
    m_roleKnown = true;
    m_shouldEnableChat = false;
    if (auto* view = chatView()) {
        view->setEnabled(false);
        view->setDefaultText(ChatView::DEFAULT_EMPTY_MESSAGE);
    }
}

// The counterpart of onDraw: someone else draws, so the field opens at once and onStart later
// labels it for guessing.
void ChatController::onTurn()
{
    m_roleKnown = true;
    m_shouldEnableChat = true;
    if (auto* view = chatView()) {
        view->setEnabled(true);
        view->setDefaultText(ChatView::DEFAULT_EMPTY_MESSAGE);
    }
}

void ChatController::onStart()
{
    auto* view = chatView();
    if (!view)
        return;
    // A player who joined while the drawer chose has been told no role, and guesses like everyone but the drawer.
    if (m_shouldEnableChat || !m_roleKnown) {
        view->setEnabled(true);
        view->setButtonText(GUESS_BUTTON);
        view->setDefaultText(ChatView::DEFAULT_GUESS_MESSAGE);
        return;
    }
    // Reached only by a player whom onDraw has marked as the drawer. The word comes from the
    // delegate, so without one the field just closes.
    view->setEnabled(false);
    if (m_delegate)
        view->logLabeledText(m_name, DRAW_THIS + m_delegate->getSelectedWord(*this).text, m_color);
}

void ChatController::onCorrect(const vantorix::MultiplayerMessage& message)
{
    if (auto* view = chatView())
        view->setEnabled(false);
    if (m_lobby)
        m_lobby->postGuessedWord(M::getString(message, P::LAST_WORD));
}

// Opens the field whatever the role, and leaves the button's text and the placeholder as they
// were.
void ChatController::onOpen()
{
    if (auto* view = chatView())
        view->setEnabled(true);
}

void ChatController::onEnd()
{
    if (auto* view = chatView()) {
        view->setEnabled(true);
        view->setButtonText(CHAT_BUTTON);
        view->setDefaultText(ChatView::DEFAULT_CHAT_MESSAGE);
    }
}

} // namespace game
