#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class DrawingAdviceView;

/// The drawer's advice: the word to draw, and that spelling it is cheating. It registers no handler, so in a match it
/// shows nothing; the steps below are what it does with the messages they are named after.
class DrawingAdviceController : public IndicationController {
public:
    /// A shown advice is left to the match's final clearing.
    void destroy() override;

    /// Keeps the drawer, whose picture the advice shows.
    void onDraw(const vantorix::MultiplayerMessage& message);
    /// Shows the advice while the local player draws.
    void show();
    /// Somebody guessed the local player's drawing.
    void onCorrectGuess(const vantorix::MultiplayerMessage& message);

private:
    std::shared_ptr<DrawingAdviceView> m_view;
    int m_drawerId = 0;
};

} // namespace game
