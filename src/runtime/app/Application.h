#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Color.h"
#include "runtime/geometry/Geometry.h"

namespace runtime {

class Stage;
class Surface;

/// The program's window and event loop. Make one, before anything that uses fonts, the network or timers.
class Application : public Object {
public:
    struct Options {
        std::string title;
        int width = 1024;
        int height = 768;
        int frameRate = 30;
        Rgb background = 0xFFFFFF;
        /// Runs without a display.
        bool offScreen = false;
    };

    /// Throws `std::runtime_error` when a window is wanted and there is no display.
    explicit Application(const Options& options);
    ~Application() override;

    /// Null while there is none, as in most tests.
    static Application* current();

    Stage& stage();

    /// Hands the scheduler the real clock, shows the window and sends the first resize; returns the exit code.
    int run();
    void quit(int exitCode = 0);

    /// Asks for another window size; the stage's resize follows later.
    void resize(int width, int height);
    /// Only what `setFullScreen` asked for: the window manager's own full screen is a plain resize.
    bool fullScreen() const;
    /// The stage gets `Event::FULL_SCREEN`, never inside this call.
    void setFullScreen(bool fullScreen);

    /// Brings the window up to date and gives its real pixels.
    std::shared_ptr<Surface> screenshot();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace runtime
