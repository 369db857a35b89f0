/*
 * Shows the length of the word as a row of letter clips that pop up one by one, hold, and fly to
 * the target together before the end event is sent. playAnimation builds the row and schedules the
 * later pop-ups and the flight in one go, so the length must be set beforehand. For the same
 * reason stopAnimation has a whole list of calls to cancel, besides the clips and the tween.
 */
#include "game/gameplay/indications/hint/WordLengthHintView.h"

#include "game/gameplay/indications/Notices.h"
#include "game/util/DelayedCall.h"
#include "runtime/display/Tween.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void WordLengthHintView::destroy()
{
    stopAnimation();
    Popup::destroy();
}

void WordLengthHintView::playAnimation(runtime::Point target, vantorix::ContentAsset& asset)
{
    stopAnimation();
    m_target = target;
    auto& row = *uiContainer();
    // A replay starts fully opaque, whatever alpha the row was left with.
    row.setAlpha(1);
    for (int index = 0; index < m_wordLength; ++index) {
        auto letter = std::dynamic_pointer_cast<vantorix::UIMovie>(Notices::build(&asset, "wordLengthAnim", true));
        // Centres the row on the container's origin: four letters stand at -2, -1, 0 and 1 times
        // LETTER_WIDTH.
        letter->setX(-(LETTER_WIDTH * m_wordLength / 2) + LETTER_WIDTH * index);
        letter->setVisible(false);
        row.addChildByPath(*letter);
        m_letters.push_back(letter);
        // The first letter shows at once and without sound; the letter at index 2 follows after
        // two intervals, with sound.
        if (index == 0)
            popUp(letter, false);
        else
            m_delayedCalls.push_back(DelayedCall::create(
                TIME_BETWEEN_LETTERS * index, runtime::bound(this, [this, letter] { popUp(letter, true); })));
    }
    // With three letters the last pops up after two intervals and the flight starts after three
    // plus HOLD_SECONDS. A length of 0 makes no clips, but the flight and the end event still
    // come.
    m_delayedCalls.push_back(DelayedCall::create(TIME_BETWEEN_LETTERS * m_wordLength + HOLD_SECONDS,
                                                 runtime::bound(this, &WordLengthHintView::fly)));
}

void WordLengthHintView::stopAnimation()
{
    // The calls go before the letters, so that none is left to pop up a clip that has been
    // destroyed.
    for (const auto& call : std::exchange(m_delayedCalls, {}))
        call->destroy();
    for (const auto& letter : std::exchange(m_letters, {})) {
        letter->removeFromParent();
        letter->destroyComponent();
    }
    if (uiContainer())
        runtime::Tween::cancelAllOf(*uiContainer());
}

void WordLengthHintView::popUp(const std::shared_ptr<vantorix::UIMovie>& letter, bool withSound)
{
    letter->setVisible(true);
    letter->gotoAndPlay(1);
    if (withSound)
        Notices::playSound("powerup_word_lenght");
}

void WordLengthHintView::fly()
{
    Notices::flyIntoSlot(*this, m_target, runtime::bound(this, [this] { dispatch(ANIMATION_FINISHED); }));
}

} // namespace game
