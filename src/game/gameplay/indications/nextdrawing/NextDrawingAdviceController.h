#pragma once

#include "game/gameplay/indications/IndicationController.h"

namespace game {

class GuessingNextUserView;

/// The advice on who guessed the last word and who draws next. It registers no handler, so in a match it shows
/// nothing; the steps below are what it does with the messages they are named after.
class NextDrawingAdviceController : public IndicationController {
public:
    /// Removes the advice.
    void destroy() override;

    /// Another player draws next.
    void onTurn(const vantorix::MultiplayerMessage& message);
    /// The local player draws next.
    void onDraw(const vantorix::MultiplayerMessage& message);
    /// Removes the advice, and forgets that one was shown.
    void onStart();
    void onReset();

private:
    void show(const vantorix::MultiplayerMessage& message, bool localDraws);
    /// Who guessed the last word, or who chose not to draw it, and a line break; or nothing.
    std::string lastWordLine(const vantorix::MultiplayerMessage& message);

    std::shared_ptr<GuessingNextUserView> m_view;
    bool m_shownSinceStart = false;
};

} // namespace game
