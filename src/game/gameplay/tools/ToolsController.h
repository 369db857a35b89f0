#pragma once

#include "game/mvc/RoomBaseController.h"

namespace game {

class GameplayControllerDelegate;
class ToolsView;

/// Shows the drawer's tools or the guessers' tools by the player's role in the turn, and hides the bar between turns.
class ToolsController : public RoomBaseController {
public:
    GameplayControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

    /// The view is set by now.
    void initialize(std::shared_ptr<vantorix::Room> room);
    void destroy() override;

    bool drawing() const { return m_drawing; }

private:
    ToolsView* toolsView() const;
    void hideBar();
    void onDraw();
    void onTurn();
    void onStart();
    void onWelcome(const vantorix::MultiplayerMessage& message);

    bool m_drawing = false;
    GameplayControllerDelegate* m_delegate = nullptr;
};

} // namespace game
