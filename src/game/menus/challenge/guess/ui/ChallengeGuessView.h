#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Timer.h"

namespace runtime {
class Surface;
}

namespace vantorix {
class UIContainer;
class UILabel;
class UITextInput;
} // namespace vantorix

namespace game {

class GuessingToolsView;

/// The guess screen of a challenge: the picture, the guess, the seconds since it opened and the power-ups.
class ChallengeGuessView : public Popup {
public:
    static constexpr std::string_view GUESS = "guess";
    static constexpr std::string_view QUIT = "quit";
    static constexpr int CLOCK_CAP = 60;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;
    /// Stretched onto white at the placeholder's size at rest: the popup springs open while the picture decodes.
    void setBitmapData(const runtime::Surface& picture);
    /// The picture as shown; white until one has been decoded, so that a report always has one.
    const std::shared_ptr<runtime::Surface>& bitmapData() const { return m_bitmap; }
    const std::shared_ptr<GuessingToolsView>& challengeGuessToolbarView() const { return m_toolbar; }
    std::string getGuess() const;
    void clearGuess();
    /// The input only: the buttons stay usable.
    void setEnabled(bool enabled);

private:
    void tick();

    std::shared_ptr<GuessingToolsView> m_toolbar;
    std::shared_ptr<vantorix::UITextInput> m_input;
    std::shared_ptr<vantorix::UILabel> m_clock;
    std::shared_ptr<vantorix::UIContainer> m_placeholder;
    double m_placeholderWidth = 0;
    double m_placeholderHeight = 0;
    std::shared_ptr<runtime::Surface> m_bitmap;
    runtime::Milliseconds m_started = 0;
    runtime::Timer m_clockTimer;
};

} // namespace game
