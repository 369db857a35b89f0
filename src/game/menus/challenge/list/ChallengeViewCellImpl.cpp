/*
 * Shows one challenge as a row and reports its clicks as events. initComponent must run before
 * setData, which relies on the children stored there. setData can be repeated with other entries,
 * as it sets text, buttons, background and mark anew each time.
 */
#include "game/menus/challenge/list/ChallengeViewCellImpl.h"

#include "game/menus/challenge/list/ChallengeDataEntry.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void ChallengeViewCellImpl::initComponent()
{
    DisplayUIContainer::initComponent();
    m_label = child<vantorix::UILabel>("slotML_label");
    m_collect = child<vantorix::UIButton>("collect_btn");
    m_guess = child<vantorix::UIButton>("guess_btn");
    m_scores = child<vantorix::UIButton>("scores_btn");
    m_view = child<vantorix::UIButton>("view_btn");
    m_warn = child<vantorix::UIMovie>("warnAnim");
    m_background = child<vantorix::UIMovie>("slotInstances");
    for (const auto& button : {m_collect, m_guess, m_scores, m_view})
        button->setVisible(false);
    m_warn->setVisible(false);
    m_collect->onClick(this, [this] { dispatch(COLLECT); });
    m_guess->onClick(this, [this] { dispatch(GUESS); });
    m_scores->onClick(this, [this] { dispatch(SCORE); });
    // Viewing and scores share one event, so listeners handle both alike.
    m_view->onClick(this, [this] { dispatch(SCORE); });
}

void ChallengeViewCellImpl::setData(const ChallengeDataEntry& entry)
{
    // Kept so that a listener can learn from the row which challenge was clicked.
    m_challengeID = entry.challengeID();
    m_label->setText(entry.description());
    // The span counts characters of the description set just before, so the two must come from the
    // same entry.
    m_label->setShortenedFirst(entry.creatorNameSpan().first, entry.creatorNameSpan().second);
    for (const auto& button : {m_collect, m_guess, m_scores, m_view})
        button->setVisible(false);
    // Comparing addresses is enough, because the actions are shared static objects. Null, for an
    // entry without a status, leaves all buttons hidden.
    const auto* action = entry.challengeActionType();
    if (action == &ChallengeActionType::COLLECT_REWARD)
        m_collect->setVisible(true);
    else if (action == &ChallengeActionType::GUESS_CHALLENGE)
        m_guess->setVisible(true);
    else if (action == &ChallengeActionType::SHOW_SCORE)
        m_scores->setVisible(true);
    else if (action == &ChallengeActionType::VIEW)
        m_view->setVisible(true);
    // The player's own challenges use frame 4, others frame 1.
    m_background->gotoAndStop(entry.createdByMe() ? OWN_FRAME : 1);
    m_warn->setVisible(entry.notify());
    if (entry.notify())
        m_warn->play();
    else
        m_warn->stop();
}

} // namespace game
