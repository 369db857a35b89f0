#pragma once

#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

class DrawingToolsController;
class GameplayControllerDelegate;
class GuessingToolsController;
class ToolsView;

/// Shows the drawer's tools or the guessers' tools by the player's role in the turn, and hides the bar between turns.
class ToolsController : public RoomBaseController {
public:
    GameplayControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }
    /// What the guessers' tools ask of the match.

    /// The view is set by now. Each match gets tool controllers of its own.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset);
    void destroy() override;

    bool drawing() const { return m_drawing; }
    const std::shared_ptr<DrawingToolsController>& drawingTools() const { return m_drawingTools; }
    const std::shared_ptr<GuessingToolsController>& guessingTools() const { return m_guessingTools; }

private:
    ToolsView* toolsView() const;
    void hideBar();
    void onReset();
    void onDraw();
    void onTurn();
    void onStart();
    void onWelcome(const vantorix::MultiplayerMessage& message);

    bool m_drawing = false;
    GameplayControllerDelegate* m_delegate = nullptr;
    std::shared_ptr<DrawingToolsController> m_drawingTools;
    std::shared_ptr<GuessingToolsController> m_guessingTools;
};

} // namespace game
