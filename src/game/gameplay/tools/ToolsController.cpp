/*
 * Decides which of two tool sets the player sees. The draw and turn messages only record the role
 * and hide the bar; the start of the round, or joining one in play, reads that role and shows the
 * matching set. The two tool controllers are made per match on sub-views of one ToolsView, and
 * prices from the welcome message are passed on to the drawing tools.
 */
#include "game/gameplay/tools/ToolsController.h"

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/tools/ToolsView.h"
#include "game/gameplay/tools/drawing/DrawingToolsController.h"
#include "game/gameplay/tools/drawing/DrawingToolsView.h"
#include "game/gameplay/tools/guessing/GuessingToolsController.h"
#include "game/gameplay/tools/guessing/GuessingToolsView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/debug/LogEntry.h"
#include "vantorix/debug/Logger.h"

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

void ToolsController::initialize(std::shared_ptr<vantorix::Room> room,
                                 std::shared_ptr<vantorix::ContentAsset> contentAsset)
{
    initRoom(std::move(room));
    hideBar();
    auto* view = toolsView();
    m_drawingTools = std::make_shared<DrawingToolsController>();
    // The view must be set before `initialize`, which throws when it finds no drawing view.
    m_drawingTools->setView(view->drawingView());
    // Both tool controllers take the delegate as it is now; a later `setDelegate` here does not
    // reach them.
    m_drawingTools->setDelegate(m_delegate);
    m_drawingTools->initialize(apiRoom(), std::move(contentAsset));
    m_guessingTools = std::make_shared<GuessingToolsController>();
    m_guessingTools->setView(view->guessingView());
    m_guessingTools->setDelegate(m_delegate);
    m_guessingTools->initialize(apiRoom());
    // The tool controllers' own handlers act before these.
    addMessageHandler(M::DRAW, this, &ToolsController::onDraw);
    addMessageHandler(M::TURN, this, &ToolsController::onTurn);
    addMessageHandler(M::START, this, &ToolsController::onStart);
    addMessageHandler(M::IN_ROUND_PLAY, this, &ToolsController::onStart);
    addMessageHandler(M::RESET, this, &ToolsController::onReset);
    addMessageHandler(M::WIN, this, &ToolsController::hideBar);
    addMessageHandler(M::WELCOME, this, &ToolsController::onWelcome);
}

void ToolsController::destroy()
{
    m_delegate = nullptr;
    m_drawing = false;
    // Each member is emptied before its controller is destroyed, so a second `destroy` skips both.
    if (const auto tools = std::exchange(m_drawingTools, nullptr))
        tools->destroy();
    if (const auto tools = std::exchange(m_guessingTools, nullptr))
        tools->destroy();
    RoomBaseController::destroy();
}

ToolsView* ToolsController::toolsView() const
{
    return dynamic_cast<ToolsView*>(view().get());
}

// Also runs from `initialize` before the drawing tools exist, hence the check. Open selectors are
// closed along with the bar.
void ToolsController::hideBar()
{
    if (m_drawingTools)
        m_drawingTools->hideSelectors();
    if (auto* view = toolsView())
        view->hide();
}

// Both sets are reset whatever the role; the role itself is kept until the next draw or turn
// message.
void ToolsController::onReset()
{
    if (m_drawingTools)
        m_drawingTools->reset();
    if (m_guessingTools)
        m_guessingTools->reset();
    hideBar();
}

void ToolsController::onDraw()
{
    m_drawing = true;
    hideBar();
}

void ToolsController::onTurn()
{
    m_drawing = false;
    hideBar();
}

// A player who joins a round in play without a draw message has `m_drawing` false and gets the
// guessing tools.
void ToolsController::onStart()
{
    auto* view = toolsView();
    if (!view)
        return;
    if (m_drawing) {
        view->handleDrawing();
        return;
    }
    // A guesser must not keep a drawing list open from before.
    if (m_drawingTools)
        m_drawingTools->hideSelectors();
    view->handleGuessing();
}

void ToolsController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    hideBar();
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().printCustom(
            this, "onWelcome", "cost give hint " + std::to_string(M::getInt(message, P::HINT_PHRASE_ALL_PRICE)),
            vantorix::LogEntry::MESSAGE);
    if (m_drawingTools) {
        m_drawingTools->setGiveHintCost(M::getInt(message, P::HINT_PHRASE_ALL_PRICE));
        // The lists were already built in `initialize`, so the price is handed to the existing
        // stroke list.
        m_drawingTools->setAllStrokesCost(M::getInt(message, P::ALL_STROKES_PRICE));
    }
}

} // namespace game
