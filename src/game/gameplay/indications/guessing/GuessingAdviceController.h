#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "runtime/geometry/Geometry.h"

#include <string>
#include <vector>

namespace game {

class GuessingAdviceView;

/// The guesser's advice: who draws, how hard the word is, the revealed letters and the result of a right guess. It
/// registers no handler, so in a match it shows nothing; the steps below are what it does with the messages they are
/// named after.
class GuessingAdviceController : public IndicationController {
public:
    /// Removes the advice.
    void destroy() override;

    void onTurn();
    void onDraw();
    /// While guessing, keeps the drawer and the hardness for the advice.
    void onHardness(const vantorix::MultiplayerMessage& message);
    /// While guessing, shows the advice.
    void onStart();
    /// A late joiner's round: the hardness and the drawer come with the drawing, and the advice shows at once.
    void onInRoundJoin(const vantorix::MultiplayerMessage& message);
    /// The local player guessed the word.
    void onCorrect(const vantorix::MultiplayerMessage& message);

    /// These reach the advice while it is shown; (0, 0) without it.
    void setWordLength(int length);
    void setLetter(const std::string& letter, const std::vector<int>& indices);
    runtime::Point hintPosition() const;

private:
    void keepDrawer(int playerId, int hardness);
    void show();

    std::shared_ptr<GuessingAdviceView> m_view;
    bool m_guessing = false;
    std::string m_drawerName;
    std::string m_hardness;
    std::string m_imageUrl;
};

} // namespace game
