/*
 * Drives buttons, toggles and a text input with pointer and key input, and checks the frames they
 * show and the events they relay. Each test builds a screen, looks its widget up by name and then
 * acts on the stage. Buttons lie at the origin unless moved, so {5, 5} hits them and {500, 500} is
 * off them.
 */
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

struct ButtonTest : ToolkitFixture {};

TEST_F(ButtonTest, PressAndReleaseShowTheirFramesAndRelayInOrder)
{
    auto view = screen({button("okBtn", {field("old")})});
    auto ok = view->child<UIButton>("okBtn");
    record(*ok, {"press", "release", "click"});

    stage->pointerMove({5, 5});
    stage->pointerPress({5, 5});
    EXPECT_EQ(frameLabel(*ok), "down");
    // The pointer has not left the button, so the release shows "over" rather than "normal".
    stage->pointerRelease({5, 5});
    EXPECT_EQ(frameLabel(*ok), "over");
    stage->pointerMove({500, 500});
    EXPECT_EQ(frameLabel(*ok), "normal");
    EXPECT_THAT(seen, ElementsAre("press", "release", "click"));
    EXPECT_TRUE(ok->useHandCursor());
}

TEST_F(ButtonTest, ADisabledButtonShowsItAndHearsNothing)
{
    auto view = screen({button("okBtn")});
    auto ok = view->child<UIButton>("okBtn");
    int clicks = 0;
    ok->onClick(stage.get(), [&clicks] { ++clicks; });

    ok->setEnabled(false);
    EXPECT_EQ(frameLabel(*ok), "disabled");
    // Sent while disabled, so it is not counted; of the two clicks in this test one arrives.
    click({5, 5});
    ok->setEnabled(true);
    EXPECT_EQ(frameLabel(*ok), "normal");
    // Leaves the button first, so that the next click enters it afresh.
    stage->pointerMove({500, 500});
    click({5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnUnknownKeyShowsTheMissingMark)
{
    auto view = screen({button("nextBtn", {field()})});
    auto next = view->child<UIButton>("nextBtn");
    next->setTextKey("NoSuchKey");
    // The mark replaces the shown text, while textKey() keeps the key that was asked for.
    EXPECT_EQ(next->text(), "####");
    EXPECT_EQ(next->textKey(), "NoSuchKey");
    EXPECT_EQ(view->child<UIButton>("nextBtn")->text(), "####");
}

TEST_F(ButtonTest, ATogglesFlipsOnThePressAndShowsTheOffFramesWhenSelected)
{
    auto view = screen({button("penTool_toggle")});
    auto pen = view->child<UIToggleButton>("penTool_toggle");
    std::vector<bool> selectedAtClick;
    // Reads the state inside the handler, which shows that the flip has happened by the time the
    // click arrives.
    pen->onClick(stage.get(), [&] { selectedAtClick.push_back(pen->selected()); });

    stage->pointerMove({5, 5});
    stage->pointerPress({5, 5});
    // The press selects the toggle at once and shows "normalOff", not "downOff".
    EXPECT_EQ(frameLabel(*pen), "normalOff");
    EXPECT_TRUE(pen->selected());
    stage->pointerRelease({5, 5});
    EXPECT_EQ(frameLabel(*pen), "overOff");
    stage->pointerMove({500, 500});
    EXPECT_EQ(frameLabel(*pen), "normalOff");
    click({5, 5});
    EXPECT_EQ(frameLabel(*pen), "over");
    EXPECT_THAT(selectedAtClick, ElementsAre(true, false));

    pen->setSelected(true);
    EXPECT_EQ(frameLabel(*pen), "normalOff");
    pen->setEnabled(false);
    EXPECT_EQ(frameLabel(*pen), "disabled");
    EXPECT_TRUE(pen->selected());
    // Clearing the selection shows "normal" although the toggle has not been enabled again.
    pen->setSelected(false);
    EXPECT_EQ(frameLabel(*pen), "normal");
}

TEST_F(ButtonTest, ATextInputStartsEmptyAndRelaysTypingAndFocus)
{
    auto input = field("authored");
    input->setEditable(true);
    auto view = screen({clip("guessTextInput", {}, {input}), button("sendBtn")});
    // Moved away from the input, so the click at {310, 5} lands here and takes the focus.
    view->child<UIButton>("sendBtn")->setPosition({300, 0});
    auto guess = view->child<UITextInput>("guessTextInput");
    EXPECT_EQ(guess->text(), "");
    guess->setRestrict("a-z");
    guess->setSingleLine(true);
    record(*guess, {"keyDown", "change", "keyUp", "focusIn", "focusOut"});

    guess->setFocus();
    EXPECT_TRUE(guess->hasFocus());
    stage->keyDown(runtime::Key::Other, "a");
    stage->keyUp(runtime::Key::Other, "a");
    // The restriction to a-z refuses the digit: its keyDown is relayed, but no change follows.
    stage->keyDown(runtime::Key::Other, "7");
    click({310, 5});
    EXPECT_EQ(guess->text(), "a");
    EXPECT_FALSE(guess->hasFocus());
    EXPECT_THAT(seen, ElementsAre("focusIn", "keyDown", "change", "keyUp", "keyDown", "focusOut"));
}

} // namespace
} // namespace vantorix::testing
