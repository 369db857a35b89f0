/*
 * Runs a real application off screen and checks which window events its stage reports, and in
 * which order. Each event leads to the next step: the first resize minimises the window, the
 * deactivation restores it, and the activation ends the run with 0.
 */
#include "runtime/app/Application.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QWindow>
#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;

/// Minimises the window once it is open and restores it, as the window manager would, noting what the stage hears.
struct Watcher : Object {
    explicit Watcher(Application& application) : application(application)
    {
        for (const auto type : {Event::RESIZE, Event::ACTIVATE, Event::DEACTIVATE})
            application.stage().addListener(type, this, [this](Event& event) { onEvent(event); });
        // If an expected event never comes, this ends the run with 1 instead of letting it hang.
        timeOut.once(10'000, this, [this] { this->application.quit(1); });
    }

    void onEvent(const Event& event)
    {
        seen.push_back(event.type());
        QWindow& window = *QGuiApplication::topLevelWindows().front();
        // Only the first event starts the sequence, so a resize on restoring would not minimise
        // the window again. The change is deferred so that it happens outside the stage's own
        // event.
        if (event.type() == Event::RESIZE && seen.size() == 1)
            later(this, [&window] { window.showMinimized(); });
        if (event.type() == Event::DEACTIVATE)
            later(this, [&window] { window.showNormal(); });
        if (event.type() == Event::ACTIVATE)
            application.quit(0);
    }

    Application& application;
    std::vector<std::string> seen;
    Timer timeOut;
};

TEST(Application, ResizesOnceOpenAndDeactivatesOnlyWhileMinimised)
{
    Application application({.width = 500, .height = 400, .offScreen = true});
    const auto watcher = std::make_shared<Watcher>(application);
    EXPECT_EQ(application.run(), 0);
    EXPECT_THAT(watcher->seen, ElementsAre("resize", "deactivate", "activate"));
    EXPECT_EQ(application.stage().stageWidth(), 500);
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

} // namespace
} // namespace runtime
