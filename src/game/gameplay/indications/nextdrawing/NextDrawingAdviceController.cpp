/*
 * Builds the advice popup from a turn or draw message, replacing the one before it. The text about
 * the last word depends on m_shownSinceStart: if advice was already shown and no start has come
 * since, the last player to draw is reported as having refused. Otherwise the list of players who
 * guessed the word is turned into names.
 */
#include "game/gameplay/indications/nextdrawing/NextDrawingAdviceController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/nextdrawing/GuessingNextUserView.h"

#include <charconv>

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

/// A field that the advice reads as text, though it may come as a number.
std::string textOf(const vantorix::MultiplayerMessage& message, std::string_view key)
{
    try {
        return M::getString(message, key);
    } catch (const vantorix::MessageReadError&) {
        return std::to_string(M::getInt(message, key));
    }
}

/// -1, which names nobody, for an item that is no whole number.
int idOf(std::string_view item)
{
    int id = -1;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id);
    // Both checks are needed: "12a" parses as 12 but stops before the "a", so it gives -1, as do
    // an empty item and a number too large for int.
    return error == std::errc() && end == item.data() + item.size() ? id : -1;
}

} // namespace

void NextDrawingAdviceController::destroy()
{
    Notices::remove(m_view);
    m_shownSinceStart = false;
    IndicationController::destroy();
}

void NextDrawingAdviceController::onTurn(const vantorix::MultiplayerMessage& message)
{
    show(message, false);
}

void NextDrawingAdviceController::onDraw(const vantorix::MultiplayerMessage& message)
{
    show(message, true);
}

void NextDrawingAdviceController::onStart()
{
    Notices::remove(m_view);
    m_shownSinceStart = false;
}

void NextDrawingAdviceController::onReset()
{
    // Unlike onStart, this keeps m_shownSinceStart, so advice after a reset can still report a
    // refusal.
    Notices::remove(m_view);
}

void NextDrawingAdviceController::show(const vantorix::MultiplayerMessage& message, bool localDraws)
{
    // Must run before the flag is set below, or the first advice would already look like one that
    // follows a refusal.
    const std::string line = lastWordLine(message);
    const int drawer = M::getInt(message, P::ID);
    Notices::remove(m_view);
    m_view = Notices::show<GuessingNextUserView>(
        drawingArea(), contentAsset(), "guessUserNext",
        {.align = PopupLayoutManager::ALIGN_TOP_RIGHT, .asMovie = true, .offsetX = -105, .offsetY = 20});
    Notices::passPointerThrough(*m_view);
    m_view->setPictureUrl(playerImageURL(drawer));
    if (localDraws)
        m_view->setDrawingNext(line);
    else
        m_view->setGuessingNext(line, playerName(drawer));
    m_shownSinceStart = true;
}

std::string NextDrawingAdviceController::lastWordLine(const vantorix::MultiplayerMessage& message)
{
    if (m_shownSinceStart) {
        if (const std::string refused = playerName(M::getInt(message, P::LAST_TO_DRAW)); !refused.empty())
            return refused + " chose not to draw\n";
    }
    const std::string guessed = textOf(message, P::LAST_PLAYERS_GUESSED);
    if (guessed.empty())
        return "";
    if (guessed.find("players") == std::string::npos)
        return "Nobody guessed word\n";
    // The first item names the list; the player ids follow it.
    std::string names;
    // For "players|3|7" the items are "3" and "7", and the names are joined with commas. At the
    // last item "to" is npos, and substr cuts the oversized count at the end of the text.
    std::size_t from = guessed.find('|');
    for (int count = 0; from != std::string::npos; ++count) {
        const std::size_t to = guessed.find('|', from + 1);
        const std::string_view item = std::string_view(guessed).substr(from + 1, to - from - 1);
        names += (count > 0 ? ", " : "") + playerName(idOf(item));
        from = to;
    }
    return "Guessed: " + names + "\n";
}

} // namespace game
