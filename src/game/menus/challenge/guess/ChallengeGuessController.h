#pragma once

#include "game/gameplay/indications/messagebar/HintControllerDelegate.h"
#include "game/menus/challenge/guess/ui/ChallengeCorrectGuessAnimPopup.h"
#include "game/menus/challenge/guess/ui/ChallengeGuessMessageBarView.h"
#include "game/menus/challenge/guess/ui/ChallengeGuessView.h"
#include "game/menus/challenge/guess/ui/ChallengeQuitConfirmPopup.h"
#include "game/menus/challenge/util/ChallengeLoading.h"
#include "game/menus/challenge/util/ChallengeRoomJoin.h"
#include "game/menus/reporting/PlayerReportingController.h"
#include "game/mvc/RoomBaseController.h"

#include <functional>
#include <optional>

namespace game {

class GuessingToolsController;
class HintController;

/// Guessing a challenge on a fresh guessing room: the picture, the guesses that the server judges, the power-ups,
/// and the end, won ("onwin" after the congratulation) or lost ("onlose").
class ChallengeGuessController : public RoomBaseController, public HintControllerDelegate {
public:
    static constexpr std::string_view ON_WIN = "onwin";
    static constexpr std::string_view ON_LOSE = "onlose";
    /// The start of the guessing room's type, which the server's version follows.
    static constexpr std::string_view ROOM_TYPE = "GuessingRoom";
    static constexpr std::string_view GUESS_ASSET_NAME = "guessChallenge";
    /// The message type of a guess.
    static constexpr std::string_view GUESS = "guess";

    ChallengeGuessController();
    ~ChallengeGuessController() override;

    void joinChallenge(const std::string& challengeID);
    /// One more join of the guessing room, for the challenge kept.
    void tryToReconnect();
    const std::string& challengeID() const { return m_challengeID; }
    /// Hears the balance after each power-up, for the top bar.
    void setGoldReceiver(std::function<void(int)> receiver) { m_goldReceiver = std::move(receiver); }
    void destroy() override;

    void setWordLength(int length) override;
    void setLetter(const std::string& letter, const std::vector<int>& indices) override;
    runtime::Point hintPosition() override;

    const std::shared_ptr<ChallengeGuessView>& guessView() const { return m_challengeGuessView; }
    const ChallengeGuessMessageBarView& messageBar() const { return *m_challengeGuessMessageBarView; }

private:
    std::shared_ptr<vantorix::Room> makeRequest() const;
    void onJoined(const std::shared_ptr<vantorix::Room>& room);
    void onInitChallenge();
    void onWelcomeChallenge(const vantorix::MultiplayerMessage& message);
    void onGuess();
    void onIncorrectGuess();
    void onEndChallenge(const vantorix::MultiplayerMessage& message);
    void onSystem(const vantorix::MultiplayerMessage& message);
    void onNoMoney();
    void onQuit();
    void onQuitClose();
    void onQuitContinue();
    void onReport();
    void onWinShown();
    void closeGuessPopup(bool keepRoom);
    void closeAll();

    std::string m_challengeID;
    /// Which greeting the decoded picture belongs to.
    unsigned m_picture = 0;
    std::shared_ptr<PlayerReportingController> m_playerReportingController =
        std::make_shared<PlayerReportingController>();
    ChallengeRoomJoin m_join;
    ChallengeLoading m_loadingView;
    std::shared_ptr<ChallengeGuessView> m_challengeGuessView;
    std::shared_ptr<ChallengeGuessMessageBarView> m_challengeGuessMessageBarView =
        std::make_shared<ChallengeGuessMessageBarView>();
    std::shared_ptr<ChallengeQuitConfirmPopup> m_challengeQuitConfirmPopup;
    std::shared_ptr<ChallengeCorrectGuessAnimPopup> m_challengeCorrectGuessAnimPopup;
    std::shared_ptr<GuessingToolsController> m_guessingToolsController;
    std::shared_ptr<HintController> m_hintController;
    std::function<void(int)> m_goldReceiver;
};

} // namespace game
