/*
 * Chains the steps of a new player's first run, each a popup held in its own slot. show starts the
 * guessing, its READY leads to the drawing, and the drawing's READY to the first challenge, on
 * mobile by way of the sign-in choice and onLogin. setIsOnAsynUserExperience then opens the
 * advices, and CONTINUE on the second raises END_FIRST_USER_EXPERIENCE. A guessing or drawing step
 * that cannot open counts as done, so the walk goes on without it.
 */
#include "game/menus/fue/FirstUserExperienceController.h"

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/fue/FirstUserExperienceViews.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game {

namespace {

// Gives null when the popup manager, the asset manager or the slot's bundle is missing, so callers
// must test the result.
template <class View>
std::shared_ptr<View> open(int slot, std::string_view symbol)
{
    auto* popups = PopupLayoutManager::instance();
    auto* assets = AssetManager::instance();
    if (!popups || !assets || !assets->getAsset(slot))
        return nullptr;
    auto container = vantorix::services().getUIManager()->factory()->createUIContainer(assets->getAsset(slot).get(),
                                                                                       std::string(symbol));
    return popups->createPopup<View>(nullptr, container, PopupLayoutManager::ALIGN_CENTER_CENTER, true);
}

template <class View>
void close(std::shared_ptr<View>& slot, bool destroy)
{
    // The slot is emptied first, so a call back into the controller during the teardown finds the
    // step closed already. The local copy keeps the view alive until its destroy has run. Closing
    // an empty slot does nothing.
    const auto view = std::exchange(slot, nullptr);
    if (!view)
        return;
    if (auto* popups = PopupLayoutManager::instance())
        popups->removePopup(view);
    if (destroy)
        view->destroy();
}

} // namespace

bool FirstUserExperienceController::onMobile() const
{
    return vantorix::services().isIOS();
}

void FirstUserExperienceController::show()
{
    // A second call in the middle of the walk starts it over: the open steps go, and the advice
    // count returns to 0.
    closeGuess();
    closeDraw();
    m_mainMenuTutorialViewStep = 0;
    m_guessExperience = open<FirstGuessExperienceView>(AssetManager::FIRST_USER_EXP, "firstStep");
    if (m_guessExperience)
        m_guessExperience->addListener(FirstGuessExperienceView::READY, this,
                                       &FirstUserExperienceController::onGuessReady);
    else
        onGuessReady();
}

void FirstUserExperienceController::onGuessReady()
{
    closeGuess();
    m_drawExperience = open<FirstDrawExperienceView>(AssetManager::FIRST_USER_EXP, "secondStep");
    if (m_drawExperience)
        m_drawExperience->addListener(FirstDrawExperienceView::READY, this,
                                      &FirstUserExperienceController::onDrawReady);
    else
        onDrawReady();
}

void FirstUserExperienceController::onDrawReady()
{
    closeDraw();
    if (!onMobile()) {
        openFirstChallenge();
        return;
    }
    // Closes a choice left from an earlier run; otherwise the new popup would take its slot and
    // nothing here could close the old one.
    closeLoginChoice();
    m_selectLoginModeView = open<SelectLoginModeView>(AssetManager::USER_EXPERIENCE_ASYNC_MODE, "userExp_1");
    if (!m_selectLoginModeView) {
        // With no popup to tap, LOGIN_GUESS goes out as if it had been chosen, so the listener
        // still gets a choice.
        onLoginGuess();
        return;
    }
    m_selectLoginModeView->addListener(SelectLoginModeView::LOGIN_FACEBOOK, this,
                                       &FirstUserExperienceController::onLoginFacebook);
    m_selectLoginModeView->addListener(SelectLoginModeView::LOGIN_GUESS, this,
                                       &FirstUserExperienceController::onLoginGuess);
}

void FirstUserExperienceController::chooseLogin(std::string_view event)
{
    // The listeners go before the event is sent, so a tap during its handling raises no second
    // one. Only a new popup from onDrawReady gets them again.
    if (m_selectLoginModeView) {
        m_selectLoginModeView->removeListener(SelectLoginModeView::LOGIN_FACEBOOK, this,
                                              &FirstUserExperienceController::onLoginFacebook);
        m_selectLoginModeView->removeListener(SelectLoginModeView::LOGIN_GUESS, this,
                                              &FirstUserExperienceController::onLoginGuess);
    }
    dispatch(runtime::Event(event));
}

void FirstUserExperienceController::onLogin()
{
    if (!m_selectLoginModeView)
        return;
    closeLoginChoice();
    openFirstChallenge();
}

void FirstUserExperienceController::openFirstChallenge()
{
    // Set before the opener runs, so code it calls already sees the flag; it is set even when
    // there is no opener.
    m_isOnAsynUserExperience = true;
    if (m_openFirstChallenge)
        m_openFirstChallenge();
}

void FirstUserExperienceController::setIsOnAsynUserExperience(bool value)
{
    // The old flag decides, not the new value: once openFirstChallenge has set it, the next call
    // with false opens an advice, and a further call opens none.
    if (m_isOnAsynUserExperience)
        openAdvice();
    m_isOnAsynUserExperience = value;
}

void FirstUserExperienceController::openAdvice()
{
    closeAdvice();
    // Traced from 0: the first call makes the step 1 and shows "userExp_3". Its CONTINUE finds 1 <
    // 2 and comes back here, making the step 2 and showing "userExp_4". The next CONTINUE finds 2,
    // closes the advice and ends the walk.
    ++m_mainMenuTutorialViewStep;
    m_mainMenuTutorialView = open<MainMenuTutorialView>(AssetManager::USER_EXPERIENCE_ASYNC_MODE,
                                                        m_mainMenuTutorialViewStep < 2 ? "userExp_3" : "userExp_4");
    if (m_mainMenuTutorialView)
        m_mainMenuTutorialView->addListener(MainMenuTutorialView::CONTINUE, this,
                                            &FirstUserExperienceController::onAdviceContinue);
}

void FirstUserExperienceController::onAdviceContinue()
{
    if (m_mainMenuTutorialViewStep < 2) {
        openAdvice();
        return;
    }
    closeAdvice();
    dispatch(runtime::Event(END_FIRST_USER_EXPERIENCE));
}

void FirstUserExperienceController::handleKeyDown(const runtime::KeyEvent& event)
{
    // Keys matter to the guessing step alone; at other steps they are dropped here.
    if (m_guessExperience)
        m_guessExperience->handleKeyDown(event);
}

bool FirstUserExperienceController::visible() const
{
    // The sign-in choice and the advices do not count as visible.
    return m_guessExperience || m_drawExperience;
}

void FirstUserExperienceController::closeGuess()
{
    // The listener goes first, so a READY raised while the view is torn down cannot start the
    // drawing step.
    if (m_guessExperience)
        m_guessExperience->removeListener(FirstGuessExperienceView::READY, this,
                                          &FirstUserExperienceController::onGuessReady);
    close(m_guessExperience, true);
}

void FirstUserExperienceController::closeDraw()
{
    if (m_drawExperience)
        m_drawExperience->removeListener(FirstDrawExperienceView::READY, this,
                                         &FirstUserExperienceController::onDrawReady);
    close(m_drawExperience, true);
}

void FirstUserExperienceController::closeLoginChoice()
{
    if (m_selectLoginModeView) {
        m_selectLoginModeView->removeListener(SelectLoginModeView::LOGIN_FACEBOOK, this,
                                              &FirstUserExperienceController::onLoginFacebook);
        m_selectLoginModeView->removeListener(SelectLoginModeView::LOGIN_GUESS, this,
                                              &FirstUserExperienceController::onLoginGuess);
    }
    close(m_selectLoginModeView, true);
}

void FirstUserExperienceController::closeAdvice()
{
    if (m_mainMenuTutorialView)
        m_mainMenuTutorialView->removeListener(MainMenuTutorialView::CONTINUE, this,
                                               &FirstUserExperienceController::onAdviceContinue);
    close(m_mainMenuTutorialView, true);
}

void FirstUserExperienceController::destroy()
{
    closeGuess();
    closeDraw();
    // A restart after the sign-in choice (a reload, a lost connection) never calls `onLogin`: its popup and overlay
    // would stay over the lobby for good.
    closeLoginChoice();
    // Runs on each destroy, even when the walk was cut short, after these popups are closed and
    // before the base controller goes.
    if (m_onComplete)
        m_onComplete();
    Controller::destroy();
}

} // namespace game
