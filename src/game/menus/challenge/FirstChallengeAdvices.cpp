#include "game/menus/challenge/FirstChallengeAdvices.h"

#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/help/TutorialViews.h"

namespace game {

FirstChallengeAdvices::FirstChallengeAdvices() = default;

FirstChallengeAdvices::~FirstChallengeAdvices()
{
    stop();
}

void FirstChallengeAdvices::start()
{
    stop();
    m_timerDropped = false;
    m_asyncUserExperienceStep = WordSelectorTutorialView::PICK_WORD_ADVICE;
}

void FirstChallengeAdvices::onWordsOffered()
{
    if (!m_view)
        open(WordSelectorTutorialView::PICK_WORD_ADVICE, PopupLayoutManager::POPUP_LAYER_3);
}

void FirstChallengeAdvices::onWordChosen()
{
    remove();
    open(WordSelectorTutorialView::DRAW_WORD_ADVICE, PopupLayoutManager::POPUP_LAYER_3);
    m_asyncUserExperienceStep = WordSelectorTutorialView::DRAW_WORD_ADVICE;
    // Once dropped, the timer stays dropped for the rest of this challenge.
    if (!m_timerDropped)
        m_timer.every(STEP_INTERVAL, this, &FirstChallengeAdvices::onTick);
}

void FirstChallengeAdvices::onTick()
{
    ++m_asyncUserExperienceStep;
    if (m_asyncUserExperienceStep > WordSelectorTutorialView::POST_ADVICE) {
        dropTimer();
        return;
    }
    if (m_view)
        m_view->showAdvice(m_asyncUserExperienceStep);
}

void FirstChallengeAdvices::onPickFriends()
{
    // Over the friend selector, which stands on a higher layer than the drawing.
    if (!m_view)
        open(WordSelectorTutorialView::PICK_FRIENDS_WORD_ADVICE, PopupLayoutManager::POPUP_LAYER_7);
}

void FirstChallengeAdvices::onSend()
{
    dropTimer();
    remove();
}

void FirstChallengeAdvices::stop()
{
    m_timer.stop();
    remove();
}

void FirstChallengeAdvices::open(int advice, std::string_view layer)
{
    // The advices point at the screens below them, which stay usable: the overlay lets every tap through.
    m_view = challenges::showPopup<WordSelectorTutorialView>(AssetManager::USER_EXPERIENCE_ASYNC_MODE, "userExp_2",
                                                             layer, false);
    if (m_view)
        m_view->showAdvice(advice);
}

void FirstChallengeAdvices::remove()
{
    PopupLayoutManager::close(m_view, this);
}

void FirstChallengeAdvices::dropTimer()
{
    m_timer.stop();
    m_timerDropped = true;
}

} // namespace game
