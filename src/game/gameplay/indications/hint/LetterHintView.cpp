/*
 * Pops a letter up, waits SHOW_FRAMES, flies the popup to its target and reports the end
 * LANDING_FRAMES after it has landed. The steps run as a chain from playAnimation through fly to
 * land, each started by the callback of the one before, with m_delayedCall holding the wait in
 * progress. stopAnimation cancels both the wait and the tween, so it can break the chain at either
 * stage.
 */
#include "game/gameplay/indications/hint/LetterHintView.h"

#include "game/gameplay/indications/Notices.h"
#include "game/util/DelayedCall.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <charconv>

namespace game {

void LetterHintView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    m_clip = std::dynamic_pointer_cast<vantorix::UIMovie>(uiContainer());
    m_firstLabel = uiContainer()->child<vantorix::UILabel>("letterLabel1");
    m_secondLabel = uiContainer()->child<vantorix::UILabel>("letterLabel2");
}

void LetterHintView::destroy()
{
    // The tween is cancelled through the container, so this has to come before Popup::destroy.
    stopAnimation();
    m_clip = nullptr;
    m_firstLabel = m_secondLabel = nullptr;
    Popup::destroy();
}

void LetterHintView::setLetter(const std::string& letter)
{
    m_letter = letter;
    m_firstLabel->setText(letter);
    m_secondLabel->setText(letter);
}

std::vector<int> LetterHintView::parseIndices(const std::string& text, int maxIndex)
{
    std::vector<int> indices;
    for (const auto& piece : runtime::split(text, "|")) {
        int index = -1;
        const auto* end = piece.data() + piece.size();
        // The number must use up the whole piece, so "4x" is refused. An empty piece, or a number
        // too large for int, leaves the index at -1 and fails the range check. With a maxIndex of
        // 5, "1|4x|9" gives only 1.
        if (std::from_chars(piece.data(), end, index).ptr == end && index >= 0 && index <= maxIndex)
            indices.push_back(index);
    }
    return indices;
}

void LetterHintView::playAnimation(runtime::Point target)
{
    // A wait left over from an earlier run would otherwise start the flight in the middle of this
    // one.
    stopAnimation();
    m_target = target;
    Notices::playSound("powerup_reveal");
    m_clip->gotoAndPlay(1);
    m_delayedCall = DelayedCall::create(SHOW_FRAMES, runtime::bound(this, &LetterHintView::fly), true);
}

void LetterHintView::stopAnimation()
{
    if (const auto call = std::exchange(m_delayedCall, nullptr))
        call->destroy();
    if (uiContainer())
        runtime::Tween::cancelAllOf(*uiContainer());
}

void LetterHintView::fly()
{
    Notices::flyIntoSlot(*this, m_target, runtime::bound(this, &LetterHintView::land));
}

void LetterHintView::land()
{
    m_clip->play();
    setLetter(m_letter);
    m_delayedCall =
        DelayedCall::create(LANDING_FRAMES, runtime::bound(this, [this] { dispatch(ANIMATION_FINISHED); }), true);
}

} // namespace game
