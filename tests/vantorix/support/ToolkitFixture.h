/*
 * Gives widget tests a stage, an IOCManager and builders for clips made in code. A test composes
 * its parts with square(), field(), clip() and button(), then passes them to screen(), which puts
 * them on the stage and wraps them. click() sends input, while record() and frameLabel() read back
 * what the widgets did.
 */
#pragma once

#include "runtime/core/Errors.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Timeline.h"
#include "runtime/text/TextField.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/support/Headless.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/display/DisplayToolkit.h"

#include <gmock/gmock.h>

namespace vantorix::testing {

/// A stage, a wiring with the toolkit in it, and clips built in code the way a bundle builds them.
struct ToolkitFixture : ::testing::Test {
    ToolkitFixture()
    {
        // The loop is a function static: the first fixture creates it and later ones share it.
        headless();
        // The scheduler is shared too, so it is reset before the wiring, and a test does not start
        // with what the last one left.
        runtime::Scheduler::instance().reset();
        wireToolkit(*ioc);
        stage->resize(1024, 768);
    }
    // Runs after the test body, so an uncaught error collected during the test still fails it.
    ~ToolkitFixture() override { EXPECT_THAT(runtime::takeUncaughtErrors(), ::testing::IsEmpty()); }

    /// A named square of artwork, hit on its whole area.
    static std::shared_ptr<runtime::Node> square(double side, std::string name = {})
    {
        runtime::Graphics art;
        art.fill(runtime::Path::rectangle({0, 0, side, side}), runtime::Color{0x336699});
        auto shape = std::make_shared<runtime::Shape>(std::move(art));
        shape->setName(std::move(name));
        return shape;
    }

    static std::shared_ptr<runtime::TextField> field(std::string text = {})
    {
        auto field = std::make_shared<runtime::TextField>();
        field->setName("text");
        field->setText(text);
        return field;
    }

    /// A halted clip with one labelled frame per label, each child present on every frame.
    static std::shared_ptr<runtime::Clip> clip(std::string name, std::vector<std::string> labels,
                                               std::vector<std::shared_ptr<runtime::Node>> children = {})
    {
        auto timeline = std::make_shared<runtime::Timeline>();
        // With no labels the clip still gets one frame.
        timeline->frameCount = std::max<int>(1, static_cast<int>(labels.size()));
        for (std::size_t frame = 0; frame < labels.size(); ++frame) {
            // Frames count from 1, so labels[0] names frame 1. An empty string adds a frame
            // without a label: {"", ""} gives two frames.
            if (!labels[frame].empty())
                timeline->labels.emplace(labels[frame], static_cast<int>(frame) + 1);
            timeline->stops.insert(static_cast<int>(frame) + 1);
        }
        // Has to come before the move below, which empties children.
        timeline->tracks.resize(children.size());
        auto made = std::make_shared<runtime::Clip>(timeline, std::move(children));
        made->stop();
        made->setName(std::move(name));
        // Read back from the clip, because the parameter has been moved from.
        made->setSymbol(made->name());
        return made;
    }

    static std::shared_ptr<runtime::Clip> button(std::string name,
                                                 std::vector<std::shared_ptr<runtime::Node>> parts = {})
    {
        // The first child is a 40 by 40 square at the origin, which gives the button its hit area.
        parts.insert(parts.begin(), square(40));
        return clip(std::move(name), {"normal", "down", "over", "disabled", "normalOff", "downOff", "overOff"},
                    std::move(parts));
    }

    /// The screen's clip on the stage, wrapped as a container.
    std::shared_ptr<UIContainer> screen(std::vector<std::shared_ptr<runtime::Node>> parts)
    {
        auto root = clip("screen", {}, std::move(parts));
        stage->addChild(root);
        auto widget = ioc->instantiateObject<UIContainer>("UIContainer", root.get());
        widget->setIocManager(ioc.get());
        widget->initComponent();
        return widget;
    }

    void click(runtime::Point at)
    {
        // The move comes first so that the pointer is over the target before the press; it also
        // brings the roll-over events.
        stage->pointerMove(at);
        stage->pointerPress(at);
        stage->pointerRelease(at);
    }

    /// Records the kinds of events that the widget dispatches.
    void record(runtime::EventDispatcher& source, std::initializer_list<std::string_view> types)
    {
        // Kinds from several calls land in one list, in the order they were dispatched.
        for (const auto type : types)
            source.addListener(type, stage.get(), [this](runtime::Event& event) { seen.push_back(event.type()); });
    }

    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<IOCManager> ioc = std::make_shared<IOCManager>();
    std::vector<std::string> seen;
};

// The cast to a reference throws std::bad_cast when the content is not a clip, so a wrong widget
// cannot pass as an empty label.
inline std::string frameLabel(const UIComponent& widget)
{
    return dynamic_cast<runtime::Clip&>(*widget.content()).currentLabel();
}

} // namespace vantorix::testing
