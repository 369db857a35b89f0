/*
 * Keeps the drawer's id from the draw message and later shows the local drawer a popup with the
 * word and that player's picture. onDraw() has to run before show(), which looks the picture up by
 * the kept id. A correct guess is passed on to the popup if there is one.
 */
#include "game/gameplay/indications/drawing/DrawingAdviceController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/indications/Notices.h"
#include "game/gameplay/indications/drawing/DrawingAdviceView.h"

namespace game {

namespace {

using M = ReceivedMessage;
using P = ReceivedProperties;

} // namespace

void DrawingAdviceController::destroy()
{
    m_view = nullptr;
    m_drawerId = 0;
    IndicationController::destroy();
}

void DrawingAdviceController::onDraw(const vantorix::MultiplayerMessage& message)
{
    m_drawerId = M::getInt(message, P::ID);
}

void DrawingAdviceController::show()
{
    auto* delegate = this->delegate();
    if (!delegate || !delegate->isPlayerDrawing(*this))
        return;
    // An earlier advice is closed first, so that a repeated show() replaces it and does not leave
    // two popups.
    Notices::remove(m_view);
    m_view = Notices::show<DrawingAdviceView>(
        drawingArea(), contentAsset(), "drawUserStart",
        {.align = PopupLayoutManager::ALIGN_TOP_RIGHT, .asMovie = true, .offsetX = -105, .offsetY = 20});
    // The popup lies over the drawing area, where the local player must still be able to draw
    // beneath it.
    Notices::passPointerThrough(*m_view);
    m_view->setWord(delegate->getSelectedWord(*this).text);
    m_view->setPictureUrl(playerImageURL(m_drawerId));
}

void DrawingAdviceController::onCorrectGuess(const vantorix::MultiplayerMessage& message)
{
    // A guess may arrive before show() or after destroy(), when there is no view.
    if (m_view)
        m_view->guessedBy(M::getString(message, P::OTHER_NAME));
}

} // namespace game
