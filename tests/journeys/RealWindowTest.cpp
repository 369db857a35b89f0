#include "runtime/app/Application.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <sstream>

// Qt's connection to the session bus keeps what it allocated until the process ends.
// The leak checker looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1\n";
}

namespace {

using support::ChildProcess;
using namespace runtime;

std::shared_ptr<Container> button(const Rect& rect, Rgb color)
{
    auto button = std::make_shared<Container>();
    auto face = std::make_shared<Shape>();
    face->graphics().fill(Path::rectangle(rect), Color{color});
    button->addChild(face);
    button->setHandCursor(true);
    return button;
}

/// What the person does, and then how the window takes it.
struct Scene : Object {
    Scene(Application& application, std::string xdotool) : application(application), xdotool(std::move(xdotool))
    {
        Stage& stage = application.stage();
        popup = std::make_shared<Container>();
        auto close = button({60, 60, 80, 80}, 0xFF7A6B);
        // The popup leaves the stage, and so ends, inside the click on its own button.
        close->addListener(PointerEvent::CLICK, popup.get(), [this] {
            popup->removeFromParent();
            popup.reset();
        });
        popup->addChild(close);
        stage.addChild(popup);

        field = std::make_shared<TextField>();
        field->setEditable(true);
        field->setWidth(300);
        field->setHeight(40);
        field->setPosition({200, 300});
        stage.addChild(field);

        // Dragged out of the window, it stops at the edge of its rectangle.
        dragger = button({480, 80, 40, 40}, 0x5CC2FF);
        dragger->addListener(PointerEvent::PRESS, this, [this] {
            this->application.stage().startDrag(*dragger, Rect{0, 0, 100, 50});
            dragging = true;
        });
        stage.addChild(dragger);
        stage.addListener(PointerEvent::RELEASE, this, [this](PointerEvent& event) {
            this->application.stage().stopDrag();
            if (std::exchange(dragging, false))
                releasedAt = event.position;
        });

        stage.addListener(Event::RESIZE, this, &Scene::onOpen);
        stage.addListener(Event::ENTER_FRAME, this, &Scene::onFrame);
        timeOut.once(30'000, this, [this] { this->application.quit(1); });
    }

    void onOpen()
    {
        if (person)
            return;
        // Close the popup, drag out of the window, then type into the field: typing takes every word after it.
        const std::string steps = "search --sync --name ^Real.window$ windowfocus --sync %1 "
                                  "mousemove --window %1 100 100 click 1 "
                                  "mousemove --window %1 500 100 mousedown 1 mousemove 900 700 mouseup 1 "
                                  "mousemove --window %1 250 320 click 1 type hello";
        std::vector<std::string> command{xdotool};
        std::istringstream words(steps);
        for (std::string word; words >> word;)
            command.push_back(word);
        person = std::make_unique<ChildProcess>(command);
    }

    void onFrame()
    {
        if (!popup && field->text() == "hello" && releasedAt.x > 640)
            application.quit(0);
    }

    Application& application;
    std::string xdotool;
    std::shared_ptr<Container> popup;
    std::shared_ptr<TextField> field;
    std::shared_ptr<Container> dragger;
    bool dragging = false;
    Point releasedAt;
    std::unique_ptr<ChildProcess> person;
    Timer timeOut;
};

TEST(RealWindowTest, TakesClicksTypingAndADragThatLeavesIt)
{
    const auto xdotool = ChildProcess::find("xdotool");
    const auto display = xdotool ? support::VirtualDisplay::start() : nullptr;
    if (!display)
        GTEST_SKIP() << "Needs Xvfb and xdotool";

    Application application({.title = "Real window", .width = 640, .height = 480});
    const auto scene = std::make_shared<Scene>(application, *xdotool);
    const int exitCode = application.run();

    EXPECT_EQ(exitCode, 0) << "The popup is " << (scene->popup ? "still open" : "closed") << ", the field has \""
                           << scene->field->text() << "\", the drag was released at " << scene->releasedAt.x;
    EXPECT_EQ(scene->dragger->position(), (Point{100, 50}));
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
}

} // namespace
