#pragma once

#include "game/layout/Popup.h"

#include <vector>

namespace vantorix {
class ContentAsset;
class UIMovie;
} // namespace vantorix

namespace game {

class DelayedCall;

/// The word-length hint: one clip per letter pops up in a row, then the row flies into the hint slots.
class WordLengthHintView : public Popup {
public:
    static constexpr double LETTER_WIDTH = 50;
    static constexpr double TIME_BETWEEN_LETTERS = 0.25;
    static constexpr double HOLD_SECONDS = 1.5;
    static constexpr auto ANIMATION_FINISHED = "animationFinished";

    void destroy() override;

    int wordLength() const { return m_wordLength; }
    void setWordLength(int length) { m_wordLength = length; }
    /// Builds the letters' clips from the asset's "wordLengthAnim"; sends "animationFinished" once they have landed.
    void playAnimation(runtime::Point target, vantorix::ContentAsset& asset);
    void stopAnimation();

private:
    void popUp(const std::shared_ptr<vantorix::UIMovie>& letter, bool withSound);
    void fly();

    int m_wordLength = 0;
    runtime::Point m_target;
    std::vector<std::shared_ptr<vantorix::UIMovie>> m_letters;
    std::vector<std::shared_ptr<DelayedCall>> m_delayedCalls;
};

} // namespace game
