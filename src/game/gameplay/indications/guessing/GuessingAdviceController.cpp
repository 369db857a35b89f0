/*
 * Keeps the drawer's name, picture and hardness word until the advice popup goes up, then passes
 * results and hints on to that popup. onTurn opens a guessing turn and onDraw ends it; onHardness
 * and onStart act only in between, and in that order, because show reads what keepDrawer has
 * stored. onInRoundJoin takes both steps at once without asking the flag.
 */
#include "game/gameplay/indications/guessing/GuessingAdviceController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/guessing/GuessingAdviceView.h"
#include "game/gameplay/indications/messagebar/MessageBarController.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void GuessingAdviceController::destroy()
{
    Notices::remove(m_view);
    m_guessing = false;
    m_drawerName = m_hardness = m_imageUrl = "";
    IndicationController::destroy();
}

void GuessingAdviceController::onTurn()
{
    m_guessing = true;
}

void GuessingAdviceController::onDraw()
{
    m_guessing = false;
}

void GuessingAdviceController::onHardness(const vantorix::MultiplayerMessage& message)
{
    if (m_guessing)
        keepDrawer(M::getInt(message, P::ID), M::getInt(message, P::HARDNESS));
}

void GuessingAdviceController::onStart()
{
    if (m_guessing)
        show();
}

void GuessingAdviceController::onInRoundJoin(const vantorix::MultiplayerMessage& message)
{
    // This message is read by position: item 2 is the drawer's id and item 1 the hardness index.
    keepDrawer(message.getInt(2), message.getInt(1));
    show();
}

void GuessingAdviceController::onCorrect(const vantorix::MultiplayerMessage& message)
{
    if (m_view)
        m_view->setCorrect(M::getInt(message, P::POINTS), M::getString(message, P::LAST_WORD));
}

void GuessingAdviceController::setWordLength(int length)
{
    // Without a popup the length is dropped, not kept, so a popup shown later starts with no
    // length.
    if (m_view)
        m_view->setWordLength(length);
}

void GuessingAdviceController::setLetter(const std::string& letter, const std::vector<int>& indices)
{
    if (m_view)
        m_view->setLetter(letter, indices);
}

runtime::Point GuessingAdviceController::hintPosition() const
{
    return m_view ? m_view->hintPosition() : runtime::Point{0, 0};
}

void GuessingAdviceController::keepDrawer(int playerId, int hardness)
{
    const auto& words = MessageBarController::m_hardnessValues;
    m_drawerName = playerName(playerId);
    m_imageUrl = playerImageURL(playerId);
    // The hardness is an index into the message bar's words. With three words, 0 to 2 pick one,
    // while -1 or 3 gives an empty text instead of reading outside the list.
    m_hardness =
        hardness >= 0 && hardness < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(hardness)] : "";
}

void GuessingAdviceController::show()
{
    // The old popup goes before m_view is overwritten; otherwise it would stay up with nothing
    // here left to remove it.
    Notices::remove(m_view);
    m_view = Notices::show<GuessingAdviceView>(
        drawingArea(), contentAsset(), "guessUserStart",
        {.align = PopupLayoutManager::ALIGN_TOP_RIGHT, .asMovie = true, .offsetX = -105, .offsetY = 20});
    Notices::passPointerThrough(*m_view);
    m_view->setDrawer(m_drawerName, m_hardness, m_imageUrl);
}

} // namespace game
