/*
 * Writes the sentence about the missing vowel and plays the clip once, the end event coming from
 * the animator's callback.
 */
#include "game/gameplay/indications/hint/NoVowelHintView.h"

#include "game/util/PlayOnceAnimatorHelper.h"
#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

NoVowelHintView::~NoVowelHintView()
{
    stopAnimation();
}

void NoVowelHintView::destroy()
{
    stopAnimation();
    Popup::destroy();
}

void NoVowelHintView::setLetter(const std::string& letter)
{
    m_letter = letter;
    // The letter "a" reads "There's no A in this word", while m_letter keeps the text as it was
    // passed in.
    uiContainer()
        ->child<vantorix::UILabel>("vowelLabel")
        ->setText("There's no " + runtime::toUpper(letter) + " in this word");
}

void NoVowelHintView::playAnimation()
{
    // An earlier animator is stopped first, so a replay does not leave two of them sending the end
    // event.
    stopAnimation();
    auto clip = std::dynamic_pointer_cast<vantorix::UIMovie>(uiContainer());
    clip->setVisible(true);
    m_animator = PlayOnceAnimatorHelper::create(std::move(clip), true,
                                                runtime::bound(this, [this] { dispatch(ANIMATION_FINISHED); }));
}

void NoVowelHintView::stopAnimation()
{
    // The exchange leaves the field null, so the destructor's call after destroy finds nothing
    // more to stop.
    if (const auto animator = std::exchange(m_animator, nullptr))
        animator->destroy();
}

} // namespace game
