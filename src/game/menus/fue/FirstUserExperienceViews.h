#pragma once

#include "game/layout/Popup.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"

namespace vantorix {
class UILabel;
class UIMovie;
class UIShape;
class UITextInput;
class UILayerManager;
} // namespace vantorix

namespace game {

class Brush;
class Canvas;

/// The first step: the teacher draws a dog and the player guesses it. Nothing of it leaves the device.
class FirstGuessExperienceView : public Popup {
public:
    static constexpr std::string_view READY = "ready";
    /// What the answer field holds until it is first used; the second hint names it.
    static constexpr std::string_view PLACEHOLDER = "Guess here";
    static constexpr std::string_view FIRST_MISS = "It's man's best friend!";
    static constexpr std::string_view SECOND_MISS =
        "It's a DOG, silly! Write it down where it says \"Guess here\" and press \"Guess!\"";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Every key press of the application while this step is open: the answer field takes the focus.
    void handleKeyDown(const runtime::KeyEvent& event);
    void destroy() override;

    /// Whether an answer is the word, in any case, with nothing but blanks around it.
    static bool accepts(std::string_view answer);

private:
    void onGuess();
    void onKeyDown(const runtime::KeyEvent& event);
    void dropPlaceholder();

    std::shared_ptr<vantorix::UITextInput> m_input;
    std::shared_ptr<vantorix::UILabel> m_cloud;
    int m_misses = 0;
    bool m_cleared = false;
};

/// The second step: a free doodle with a pen and an eraser on a canvas of its own, which sends nothing anywhere.
class FirstDrawExperienceView : public Popup {
public:
    static constexpr std::string_view READY = "ready";
    static constexpr runtime::Milliseconds ENCOURAGEMENT_INTERVAL = 20'000;
    static constexpr int CURSOR_COLOR = 0xC0C0C0;
    static constexpr std::string_view FIRST_ENCOURAGEMENT =
        "You\u2019re doing great! Press \"Continue\" when you\u2019re satisfied.";
    static constexpr std::string_view SECOND_ENCOURAGEMENT =
        "Wow, that looks nice! Are you ready to take it to the next level? Press Continue!";

    FirstDrawExperienceView();
    ~FirstDrawExperienceView() override;

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setCurrentBrushSize(int size);
    void destroy() override;

    const std::shared_ptr<Canvas>& canvas() const { return m_canvas; }
    const std::shared_ptr<Brush>& penBrush() const { return m_pen; }
    const std::shared_ptr<Brush>& eraserBrush() const { return m_eraser; }
    const std::shared_ptr<vantorix::UIShape>& cursor() const { return m_cursor; }

private:
    void onPen();
    void onEraser();
    void select(bool pen);
    void onPointerMove(const runtime::Event& event);
    void onTimer();
    void drawCursor(int size);

    std::shared_ptr<Canvas> m_canvas;
    std::shared_ptr<Brush> m_pen;
    std::shared_ptr<Brush> m_eraser;
    std::shared_ptr<vantorix::UIShape> m_cursor;
    std::shared_ptr<vantorix::UIMovie> m_penToggle;
    std::shared_ptr<vantorix::UIMovie> m_eraserToggle;
    std::shared_ptr<vantorix::UILabel> m_cloud;
    vantorix::UILayerManager* m_layerManager = nullptr;
    runtime::Timer m_timer;
    int m_nextEncouragement = 1;
};

/// The choice between signing in through the social network and playing as a guest.
class SelectLoginModeView : public Popup {
public:
    static constexpr std::string_view LOGIN_FACEBOOK = "loginfacebook";
    static constexpr std::string_view LOGIN_GUESS = "loginguess";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void onSignIn() { dispatch(runtime::Event(LOGIN_FACEBOOK)); }
    void onNotNow() { dispatch(runtime::Event(LOGIN_GUESS)); }
};

/// An advice of the teacher over the home screen.
class MainMenuTutorialView : public Popup {
public:
    static constexpr std::string_view CONTINUE = "continue";

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void onContinue() { dispatch(runtime::Event(CONTINUE)); }
};

} // namespace game
