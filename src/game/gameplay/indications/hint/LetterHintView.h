#pragma once

#include "game/layout/Popup.h"

#include <string>
#include <vector>

namespace vantorix {
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

class DelayedCall;

/// The first-letter and vowel hints: the letter pops up over the canvas, then flies into the hint slots.
class LetterHintView : public Popup {
public:
    static constexpr int SHOW_FRAMES = 40;
    static constexpr int LANDING_FRAMES = 8;
    static constexpr auto ANIMATION_FINISHED = "animationFinished";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    const std::string& letter() const { return m_letter; }
    void setLetter(const std::string& letter);
    const std::vector<int>& indices() const { return m_indices; }
    void setIndices(std::vector<int> indices) { m_indices = std::move(indices); }
    /// "1|4" gives 1 and 4; a piece that is no whole number from 0 to `maxIndex` is left out.
    static std::vector<int> parseIndices(const std::string& text, int maxIndex);

    /// Sends "animationFinished" once the letter has landed.
    void playAnimation(runtime::Point target);
    void stopAnimation();

private:
    void fly();
    void land();

    std::string m_letter;
    std::vector<int> m_indices;
    std::shared_ptr<vantorix::UIMovie> m_clip;
    std::shared_ptr<vantorix::UILabel> m_firstLabel;
    std::shared_ptr<vantorix::UILabel> m_secondLabel;
    runtime::Point m_target;
    std::shared_ptr<DelayedCall> m_delayedCall;
};

} // namespace game
