#include "game/gameplay/tools/ToolsController.h"

#include "game/gameplay/ReceivedMessage.h"
#include "game/gameplay/tools/ToolsView.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/debug/LogEntry.h"
#include "vantorix/debug/Logger.h"

namespace game {

using M = ReceivedMessage;
using P = ReceivedProperties;

void ToolsController::initialize(std::shared_ptr<vantorix::Room> room)
{
    initRoom(std::move(room));
    hideBar();
    addMessageHandler(M::DRAW, this, &ToolsController::onDraw);
    addMessageHandler(M::TURN, this, &ToolsController::onTurn);
    addMessageHandler(M::START, this, &ToolsController::onStart);
    addMessageHandler(M::IN_ROUND_PLAY, this, &ToolsController::onStart);
    addMessageHandler(M::RESET, this, &ToolsController::hideBar);
    addMessageHandler(M::WIN, this, &ToolsController::hideBar);
    addMessageHandler(M::WELCOME, this, &ToolsController::onWelcome);
}

void ToolsController::destroy()
{
    m_delegate = nullptr;
    m_drawing = false;
    RoomBaseController::destroy();
}

ToolsView* ToolsController::toolsView() const
{
    return dynamic_cast<ToolsView*>(view().get());
}

void ToolsController::hideBar()
{
    if (auto* view = toolsView())
        view->hide();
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

void ToolsController::onStart()
{
    auto* view = toolsView();
    if (!view)
        return;
    if (m_drawing)
        view->handleDrawing();
    else
        view->handleGuessing();
}

void ToolsController::onWelcome(const vantorix::MultiplayerMessage& message)
{
    hideBar();
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().printCustom(
            this, "onWelcome", "cost give hint " + std::to_string(M::getInt(message, P::HINT_PHRASE_ALL_PRICE)),
            vantorix::LogEntry::MESSAGE);
}

} // namespace game
