#pragma once

#include "game/mvc/Controller.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/Callbacks.h"

#include <functional>

namespace game {

class FirstDrawExperienceView;
class FirstGuessExperienceView;
class MainMenuTutorialView;
class SelectLoginModeView;

/// Walks a new player through the game before the lobby opens: guess a drawing, doodle, choose how to log in, send a
/// first challenge, then two advices over the home screen. The lobby logs in and says when each step is reached.
class FirstUserExperienceController : public Controller {
public:
    static constexpr std::string_view LOGIN_FACEBOOK = "loginfacebook";
    static constexpr std::string_view LOGIN_GUESS = "loginguess";
    static constexpr std::string_view END_FIRST_USER_EXPERIENCE = "endfirstuserexperience";

    /// Opens the first challenge's drawing; the lobby gives it.
    void setFirstChallengeOpener(vantorix::DoneCallback opener) { m_openFirstChallenge = std::move(opener); }

    /// Opens the guessing step.
    void show();
    bool isOnAsynUserExperience() const { return m_isOnAsynUserExperience; }
    /// Ending the first challenge opens the first advice.
    void setIsOnAsynUserExperience(bool value);
    /// After the first login: replaces the sign-in choice by the first challenge; without the choice on screen it
    /// does nothing.
    void onLogin();
    void handleKeyDown(const runtime::KeyEvent& event);
    /// While the guessing or the drawing step is shown.
    bool visible() const;
    const vantorix::DoneCallback& onComplete() const { return m_onComplete; }
    void setOnComplete(vantorix::DoneCallback callback) { m_onComplete = std::move(callback); }
    /// Closes the guessing and drawing steps and the sign-in choice; advices on the screen stay for the next lobby.
    void destroy() override;

    bool onMobile() const;

    const std::shared_ptr<FirstGuessExperienceView>& guessExperience() const { return m_guessExperience; }
    const std::shared_ptr<FirstDrawExperienceView>& drawExperience() const { return m_drawExperience; }
    const std::shared_ptr<SelectLoginModeView>& selectLoginModeView() const { return m_selectLoginModeView; }
    const std::shared_ptr<MainMenuTutorialView>& mainMenuTutorialView() const { return m_mainMenuTutorialView; }

private:
    void onGuessReady();
    void onDrawReady();
    void onLoginFacebook() { chooseLogin(LOGIN_FACEBOOK); }
    void onLoginGuess() { chooseLogin(LOGIN_GUESS); }
    /// One choice a sign-in: the popup stays up while the lobby logs in, deaf to further taps.
    void chooseLogin(std::string_view event);
    void openFirstChallenge();
    void openAdvice();
    void onAdviceContinue();
    void closeGuess();
    void closeDraw();
    void closeLoginChoice();
    void closeAdvice();

    std::shared_ptr<FirstGuessExperienceView> m_guessExperience;
    std::shared_ptr<FirstDrawExperienceView> m_drawExperience;
    std::shared_ptr<SelectLoginModeView> m_selectLoginModeView;
    std::shared_ptr<MainMenuTutorialView> m_mainMenuTutorialView;
    int m_mainMenuTutorialViewStep = 0;
    bool m_isOnAsynUserExperience = false;
    vantorix::DoneCallback m_onComplete;
    vantorix::DoneCallback m_openFirstChallenge;
};

} // namespace game
