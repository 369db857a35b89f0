/*
 * Fills one row of the challenge list and turns its buttons into events. initComponent looks up
 * the children, hides the buttons and attaches the clicks; setData then shows the one button that
 * fits the entry's action. It must run after initComponent, because it uses the children found
 * there.
 */
#include "game/menus/challenge/list/ChallengeViewCell.h"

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
    // No button shows until setData has chosen one.
    for (const auto& button : {m_collect, m_guess, m_scores, m_view})
        button->setVisible(false);
    m_warn->setVisible(false);
    m_warn->stop();
    m_collect->onClick(this, [this] { dispatch(COLLECT); });
    m_guess->onClick(this, [this] { dispatch(GUESS); });
    m_scores->onClick(this, [this] { dispatch(SCORE); });
    // Sends the same event as the scores button, so a listener cannot tell the two apart.
    m_view->onClick(this, [this] { dispatch(SCORE); });
}

void ChallengeViewCellImpl::setData(const ChallengeDataEntry& entry)
{
    m_challengeID = entry.challengeID;
    m_label->setText(entry.description().value_or(""));
    // Hides the button of an earlier entry first, so at most one is visible after a refill.
    for (const auto& button : {m_collect, m_guess, m_scores, m_view})
        button->setVisible(false);
    if (const auto& action = entry.challengeActionType()) {
        using Action = ChallengeActionType;
        // Actions are compared with ==, and one that matches none of the three falls to the view
        // button.
        const auto& shown = *action == Action::COLLECT_REWARD    ? m_collect
                            : *action == Action::GUESS_CHALLENGE ? m_guess
                            : *action == Action::SHOW_SCORE      ? m_scores
                                                                 : m_view;
        shown->setVisible(true);
    }
    m_background->gotoAndStop(entry.createdByMe ? OWN_FRAME : OTHERS_FRAME);
    m_warn->setVisible(entry.notify);
    // The animation plays only while the mark is visible.
    if (entry.notify)
        m_warn->play();
    else
        m_warn->stop();
}

} // namespace game
