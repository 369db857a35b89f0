#pragma once

#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace game {

class GuessingToolsView;
class PowerUpsAdvicePopup;
class WarningSentView;
class VowelHintEvent;

/// Sells the guesser the hints of the power-up bar, marks what the server granted, and recommends the power-ups
/// after a word that nobody guessed.
class GuessingToolsController : public RoomBaseController {
public:
    static constexpr auto HINT_PHRASE = "HintPhrase";
    static constexpr auto HINT_NUMBER_OF_LETTERS = "HintNumberOfLetters";
    static constexpr auto HINT_LETTER = "HintLetter";
    static constexpr auto HINT_VOWEL = "HintVowel";

    /// The view, a `GuessingToolsView`, is set before.
    void initialize(std::shared_ptr<vantorix::Room> room);
    /// For rooms that send no "welcome".
    void setHintPrices(int phrase, int wordLength, int letter, int vowel);
    GameplayControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }
    void reset();
    void destroy() override;

private:
    GuessingToolsView& toolsView() const;

    void onWarning();
    void onWordHintClicked();
    void onWordLengthHintClicked();
    void onLetterHintClicked();
    void onVowelSelected(runtime::Event& event);

    void onWelcome(const vantorix::MultiplayerMessage& message);
    void onNoMoney(const vantorix::MultiplayerMessage& message);
    void onCorrect();
    void onWordHint();
    void onWordLengthHint();
    void onLetterHint();
    void onVowelHint(const vantorix::MultiplayerMessage& message);
    void onNobodyGuess();

    void removeAdvice();

    std::shared_ptr<GuessingToolsView> m_guessingToolsView;
    runtime::Weak<GameplayControllerDelegate> m_delegate;
    std::shared_ptr<PowerUpsAdvicePopup> m_powerupsAdvicePopup;
    /// The notice that a report went out: the report flow tells the player itself, so nothing opens it here.
    std::shared_ptr<WarningSentView> m_warningSentView;
};

} // namespace game
