#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Timer.h"
#include "runtime/geometry/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

namespace runtime {
class Surface;
}

namespace vantorix {
class UIButton;
class UIContainer;
class UILabel;
class UIMovie;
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

/// What the hints revealed of the word, in the guess screen's "guesWord_label".
class ChallengeGuessMessageBarView {
public:
    void initialize(vantorix::UIContainer& container);
    void setWordLength(int length);
    void setLetter(const std::string& letter, const std::vector<int>& indices);
    /// The text shown.
    std::string text() const;

private:
    void redraw();

    std::shared_ptr<vantorix::UILabel> m_label;
    int m_wordLength = -1;
    /// Lower-case letters by 0-based location, in location order.
    std::vector<std::pair<char, int>> m_letters;
};

/// The congratulation after a right guess; the end callback runs once, 2 seconds after `setScoreData`.
class ChallengeCorrectGuessAnimPopup : public Popup {
public:
    static constexpr runtime::Milliseconds DURATION = 2000;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// `target` is not used: the score does not fly in a challenge.
    void setScoreData(int score, runtime::Point target, bool showScore, std::function<void()> onEnd);
    void destroy() override;

private:
    std::function<void()> m_onEnd;
    runtime::Timer m_timer;
};

/// Asks whether to leave the challenge, and offers to report the drawing instead.
class ChallengeQuitConfirmPopup : public Popup {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view REPORT = "report";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
};

} // namespace game
