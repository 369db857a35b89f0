#pragma once

#include "game/gameplay/indications/IndicationController.h"
#include "game/gameplay/indications/messagebar/HintControllerDelegate.h"

#include <array>

namespace game {

class MessageBarView;
class SystemMessageView;

/// Shows the drawer's word or who draws, the hint slots that the reveals fill, and the system lines of correct
/// guesses.
class MessageBarController : public IndicationController, public HintControllerDelegate {
public:
    /// The hardness words, by the hardness 0, 1 and 2 of "hardness" and "inroundplay".
    static constexpr std::array<const char*, 3> m_hardnessValues{"easy", "medium", "hard"};

    void setWordLength(int length) override;
    void setLetter(const std::string& letter, const std::vector<int>& indices) override;
    /// The top centre of the slots, or (0, 0) without a bar.
    runtime::Point hintPosition() override;

    const std::shared_ptr<MessageBarView>& messageBarView() const { return m_messageBarView; }
    const std::shared_ptr<SystemMessageView>& systemMessageView() const { return m_systemMessageView; }

private:
    /// Also forgets a bar of an earlier match, which the match root has taken off the screen.
    void addHandlers() override;
    void onTurn();
    void onDraw(const vantorix::MultiplayerMessage& message);
    void onHardness(const vantorix::MultiplayerMessage& message);
    void onStart();
    void onInRoundPlay(const vantorix::MultiplayerMessage& message);
    void onReset(const vantorix::MultiplayerMessage& message);
    void onCorrect(const vantorix::MultiplayerMessage& message);
    void onCorrectGuess(const vantorix::MultiplayerMessage& message);

    void keepDrawer(int playerId, int hardness);
    /// A name that opens the line, of this many characters, ends in an ellipsis before the rest of the line does.
    void showSystemMessage(const std::string& text, int nameCharacters = 0);

    std::shared_ptr<MessageBarView> m_messageBarView;
    std::shared_ptr<SystemMessageView> m_systemMessageView;
    std::shared_ptr<SystemMessageView> m_systemMessageViewToRemove;
    bool m_isDrawing = false;
    std::string m_friendName;
    std::string m_harness;
    std::string m_userImageURL;
};

} // namespace game
