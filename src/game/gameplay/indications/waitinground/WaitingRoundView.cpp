/*
 * Serves a large and a small symbol with the same code, so the buttons and the two fixed texts are
 * optional and skipped where absent, while the count's label is required. setRoundsLeft switches
 * between the count and the text for no drawings left.
 */
#include "game/gameplay/indications/waitinground/WaitingRoundView.h"

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void WaitingRoundView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    // Starts over from frame 1, as the tool bar's movie is used again for later waits.
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->gotoAndPlay(1);
    m_roundsLeftLabel = widget.child<vantorix::UILabel>("roundsLeft_label");
    m_textStatic = widget.getChildByPath("textStatic", vantorix::UIComponent::INTERFACE);
    m_text3 = widget.getChildByPath("text3_label", vantorix::UIComponent::INTERFACE);
    // Blanks the symbol's own text until setRoundsLeft brings a count.
    m_roundsLeftLabel->setText("");
    if (m_text3)
        m_text3->setVisible(false);
    if (const auto join = widget.optionalChild<vantorix::UIButton>("joinBtn"))
        join->onClick(this, [this] { dispatch(JOIN); });
    if (const auto wait = widget.optionalChild<vantorix::UIButton>("waitBtn"))
        wait->onClick(this, [this] { dispatch(WAIT); });
}

void WaitingRoundView::destroy()
{
    m_roundsLeftLabel = nullptr;
    m_textStatic = m_text3 = nullptr;
    Popup::destroy();
}

void WaitingRoundView::setRoundsLeft(int roundsLeft)
{
    // 0 hides the label and textStatic and shows m_text3; 1 gives "1 DRAWING" and 4 gives "4
    // DRAWINGS".
    const bool none = roundsLeft == 0;
    if (m_text3)
        m_text3->setVisible(none);
    if (m_textStatic)
        m_textStatic->setVisible(!none);
    m_roundsLeftLabel->setVisible(!none);
    if (!none)
        m_roundsLeftLabel->setText(std::to_string(roundsLeft) + " DRAWING" + (roundsLeft > 1 ? "S" : ""));
}

} // namespace game
