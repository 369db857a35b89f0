/*
 * Checks the plain UIComponent on clips built in code: relayed pointer events, the hidden guide,
 * scaling and fading. wrap() leaves the clip off the stage, so the pointer test adds its own clip
 * there first. The fade still advances with stage->runFrame() while its clip is off the stage.
 */
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

struct ComponentTest : ToolkitFixture {
    // Some tests pass a temporary clip, which then lives on through the widget.
    std::shared_ptr<UIComponent> wrap(std::shared_ptr<runtime::Clip> art)
    {
        auto widget = ioc->instantiateObject<UIComponent>("UIComponent", art.get());
        widget->initComponent();
        return widget;
    }
};

TEST_F(ComponentTest, RelaysPointerEventsFromRealInputUntilDisabled)
{
    auto art = clip("panel", {}, {square(50)});
    stage->addChild(art);
    auto widget = wrap(art);
    record(*widget, {"rollOver", "over", "press", "release", "click"});

    click({10, 10});
    EXPECT_THAT(seen, ElementsAre("rollOver", "over", "press", "release", "click"));
    seen.clear();
    // Comes before "move" is recorded, so just the second move is seen; the pointer is already
    // inside, so no new rollOver appears.
    stage->pointerMove({11, 11});
    record(*widget, {"move"});
    stage->pointerMove({12, 12});
    EXPECT_THAT(seen, ElementsAre("move"));

    widget->setEnabled(false);
    // Leaves the square, so that the next click would bring a rollOver as well if events were
    // still relayed.
    stage->pointerMove({-5, -5});
    seen.clear();
    click({10, 10});
    EXPECT_THAT(seen, ::testing::IsEmpty());
    EXPECT_FALSE(widget->enabled());
}

TEST_F(ComponentTest, TheGuideIsHiddenAndMeasured)
{
    auto guide = square(30, "guide_window");
    guide->setPosition({10, 10});
    auto art = clip("popup", {}, {square(100), guide});
    auto widget = wrap(art);

    EXPECT_FALSE(guide->visible());
    // The rectangle is that of the guide, 30 wide at x = 10, not that of the 100 wide artwork.
    const auto rect = widget->getRect();
    EXPECT_DOUBLE_EQ(rect.x, 10);
    EXPECT_DOUBLE_EQ(rect.width, 30);
    EXPECT_DOUBLE_EQ(widget->globalRectangle().width, 30);
}

TEST_F(ComponentTest, ScaleAndSizeGoThroughTheClip)
{
    auto widget = wrap(clip("art", {}, {square(20)}));
    widget->setScale(2);
    EXPECT_DOUBLE_EQ(widget->scaleY(), 2);
    widget->setScale(2, 3);
    EXPECT_DOUBLE_EQ(widget->scaleY(), 3);
    // The width counts from the unscaled artwork: 10 / 20 gives 0.5, whatever the scale was
    // before.
    widget->setWidth(10);
    EXPECT_DOUBLE_EQ(widget->scaleX(), 0.5);
}

TEST_F(ComponentTest, AFadeWritesOneValueAFrameAndThenLetsGo)
{
    auto widget = wrap(clip("art", {}, {square(20)}));
    widget->fadeIn(15);
    std::vector<double> alphas;
    for (int frame = 0; frame < 17; ++frame) {
        // The -1 marks frames in which the fade writes nothing. Frame 0 writes 0, frame 1 writes
        // 1/15 and frame 15 writes 1; in frame 16 the -1 stays.
        widget->setAlpha(-1);
        stage->runFrame();
        alphas.push_back(widget->alpha());
    }
    EXPECT_DOUBLE_EQ(alphas[0], 0);
    EXPECT_DOUBLE_EQ(alphas[1], 1.0 / 15);
    EXPECT_DOUBLE_EQ(alphas[15], 1);
    EXPECT_DOUBLE_EQ(alphas[16], -1);
    EXPECT_FALSE(widget->content()->hasListener(runtime::Event::ENTER_FRAME));
}

} // namespace
} // namespace vantorix::testing
