/*
 * Drives a Stage with pointer, key and frame calls and checks targets, event order, geometry,
 * timelines and tweens. Buttons are clips around a 100 by 100 square, which makes the expected
 * coordinates easy to derive. Recorded event types and tween notes collect in one list, so their
 * order can be compared as well as their number. Frames advance through runFrame, while tweens
 * follow the shared scheduler, which the fixture resets before each test.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Errors.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Timeline.h"
#include "runtime/display/Tween.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;

struct Square : Node {
    Rect contentBounds() const override { return {0, 0, 100, 100}; }
};

// Both input paths append to the same string, so a key delivered through both would show up as
// doubled text.
struct Field : Container, KeyReceiver {
    void receiveKey(const KeyEvent& event) override { typed += event.text; }
    void receiveText(std::string_view text) override { typed += text; }
    std::string typed;
};

struct StageTest : testing::Test {
    StageTest() { Scheduler::instance().reset(); }
    // Runs while the stage member still exists. An exception caught by the runtime during a test
    // therefore fails that test instead of passing unnoticed.
    ~StageTest() override { EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty()); }

    // The square only supplies an area to hit: targetAt reports the clip around it, not the
    // square.
    static std::shared_ptr<Clip> addButton(Container& parent)
    {
        auto button = std::make_shared<Clip>();
        button->addChild(std::make_shared<Square>());
        parent.addChild(button);
        return button;
    }

    void record(Node& node, std::initializer_list<std::string_view> types)
    {
        for (const auto type : types)
            node.addListener(type, stage.get(), [this](Event& event) { seen.push_back(event.type()); });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<std::string> seen;
};

TEST_F(StageTest, APopupMayCloseItselfInsideItsOwnClick)
{
    auto popup = addButton(*stage);
    const Weak<Clip> watched = popup;
    // The closure holds a raw pointer because a shared one, stored in the popup's own subtree,
    // would keep the popup alive. The popup must survive until this handler ends, since setName
    // runs after its removal.
    addButton(*popup)->addListener(PointerEvent::CLICK, popup.get(), [raw = popup.get()] {
        raw->removeFromParent();
        raw->setName("closed");
    });
    // Gives up the test's own reference, so that removal from the stage can end the popup.
    popup.reset();
    record(*stage, {PointerEvent::CLICK});
    stage->pointerPress({5, 5});
    stage->pointerRelease({5, 5});
    stage->runFrame();
    EXPECT_FALSE(watched);
    EXPECT_THAT(seen, ElementsAre("click"));
}

TEST_F(StageTest, HoverAndClickSurviveTheNodeBeingAddedAgain)
{
    const auto button = addButton(*stage);
    record(*button, {"rollOver", "over", "press", "release", "click", "out", "rollOut"});
    stage->pointerPress({5, 5});
    // Leaving and returning between two frames must not produce an extra out or over, nor lose the
    // pending click.
    button->removeFromParent();
    stage->addChild(button);
    stage->runFrame();
    stage->pointerRelease({6, 6});
    stage->pointerMove({-50, 6});
    EXPECT_THAT(seen, ElementsAre("rollOver", "over", "press", "release", "click", "out", "rollOut"));
}

TEST_F(StageTest, FlagsAndMasksDecideTheTarget)
{
    const auto behind = addButton(*stage);
    const auto front = addButton(*stage);
    const auto inner = addButton(*front);
    EXPECT_EQ(stage->targetAt({60, 5}), inner);
    front->setChildrenTakeInput(false);
    EXPECT_EQ(stage->targetAt({60, 5}), front);
    // x = 60 lies outside the 50 wide mask, so the hit falls through to the button behind.
    front->setMask(Rect{0, 0, 50, 50});
    EXPECT_EQ(stage->targetAt({60, 5}), behind);
    front->setTakesInput(false);
    EXPECT_EQ(stage->targetAt({5, 5}), behind);
    // A zero scale leaves no area to hit and cannot be inverted, so the stage itself is the
    // target.
    behind->setScale(0, 0);
    EXPECT_EQ(stage->targetAt({0, 0}), stage);
}

TEST_F(StageTest, ADragStaysInItsRectangleOutsideTheWindow)
{
    const auto dragger = addButton(*stage);
    stage->pointerPress({10, 10});
    // The press at (10, 10) grips the button 10 in from its origin. Moving to y = 60 gives 50,
    // while x = -510 is held at 0 by the rectangle's zero width.
    stage->startDrag(*dragger, Rect{0, 0, 0, 200});
    stage->pointerMove({-500, 60});
    EXPECT_EQ(dragger->position(), (Point{0, 50}));
    stage->pointerMove({0, 9000});
    EXPECT_EQ(dragger->position(), (Point{0, 200}));
}

TEST_F(StageTest, AKeyLandsWhereItsListenerMovedTheFocus)
{
    const auto field = std::make_shared<Field>();
    stage->addChild(field);
    // The focus is looked up after the listeners have run, so the field focused here still gets
    // this very key.
    stage->addListener(KeyEvent::KEY_DOWN, stage.get(), [&] { stage->setFocus(field.get()); });
    stage->keyDown(Key::Other, "a");
    EXPECT_EQ(field->typed, "a");
}

TEST_F(StageTest, BoundsCountHiddenChildrenAndArrivalReachesDescendants)
{
    const auto group = std::make_shared<Clip>();
    // The group is still empty, so there is no width to scale from. The call must leave the scale
    // usable, as the later width of 200 shows.
    group->setWidth(40);
    const auto hidden = addButton(*group);
    hidden->setVisible(false);
    hidden->setX(100);
    addButton(*group);
    EXPECT_EQ(group->width(), 200);
    // 50 over 200 is a scale of 0.25, which puts the hidden child's left edge at 100 * 0.25 = 25
    // and makes it 25 wide.
    group->setWidth(50);
    EXPECT_EQ(hidden->boundsIn(*stage), (Rect{25, 0, 25, 100}));

    record(*hidden, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    stage->addChild(group);
    group->removeFromParent();
    EXPECT_THAT(seen, ElementsAre("addedToStage", "removedFromStage"));
}

TEST_F(StageTest, AClipOffTheStagePlaysToItsStopMarkAndKeepsItsChildren)
{
    auto timeline = std::make_shared<Timeline>();
    timeline->frameCount = 4;
    timeline->stops = {3};
    timeline->labels = {{"start", 1}};
    // One child is present from frame 2 to 4, with x going from 0 to 10, so frame 3 gives 5.
    timeline->tracks = {{{{2, 4}}, {{Timeline::Property::X, {{2, 0}, {4, 10}}}}}};
    const auto child = std::make_shared<Square>();
    child->setName("dot");
    const auto clip = std::make_shared<Clip>(timeline, std::vector<std::shared_ptr<Node>>{child});

    EXPECT_EQ(clip->childNamed("dot"), nullptr);
    for (const int expected : {2, 3, 3}) {
        stage->runFrame();
        EXPECT_EQ(clip->currentFrame(), expected);
    }
    EXPECT_EQ(child->x(), 5);
    clip->gotoAndStop("start");
    // Frame 99 is held to the last frame, 4, where the same child object is back. The next frame
    // wraps round to 1.
    clip->gotoAndPlay(99);
    EXPECT_EQ(clip->childNamed("dot"), child);
    stage->runFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THROW(clip->gotoAndStop("missing"), std::invalid_argument);
}

TEST_F(StageTest, ATweenEasesOutAndCompletesUnlessCancelledOrItsTargetEnds)
{
    const auto moved = addButton(*stage);
    const auto note = [this](const char* what) { return [this, what] { seen.emplace_back(what); }; };
    Tween::on(*moved, 0.32).to(&Node::x, &Node::setX, 100).then(note("done"));
    // The target is a temporary that is gone after this statement, so its completion note must not
    // arrive.
    Tween::on(*std::make_shared<Clip>(), 0.1).to(&Node::x, &Node::setX, 100).then(note("ended"));
    Tween::delayedCall(*stage, 0.1, note("cancelled"))->cancel();
    Scheduler::instance().advance(160);
    // Halfway through 0.32 seconds the eased share is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(moved->x(), 75);
    Scheduler::instance().advance(1000);
    EXPECT_EQ(moved->x(), 100);
    EXPECT_THAT(seen, ElementsAre("done"));
}

} // namespace
} // namespace runtime
