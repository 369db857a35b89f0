#pragma once

#include "game/layout/Popup.h"

#include <string>

namespace game {

class PlayOnceAnimatorHelper;

/// Says that the word lacks the vowel that was bought, for as long as its clip plays.
class NoVowelHintView : public Popup {
public:
    static constexpr auto ANIMATION_FINISHED = "animationFinished";

    /// A view that goes without `destroy`, as with the program's end, takes its animation along.
    ~NoVowelHintView() override;
    void destroy() override;

    const std::string& letter() const { return m_letter; }
    void setLetter(const std::string& letter);
    /// Sends "animationFinished" when the clip has played once.
    void playAnimation();
    void stopAnimation();

private:
    std::string m_letter;
    std::shared_ptr<PlayOnceAnimatorHelper> m_animator;
};

} // namespace game
