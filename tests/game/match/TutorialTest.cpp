/*
 * Walks the tutorial screens through a running match and reads back, from a loopback service room,
 * which masks the controller sends. A test sets or inherits a mask, calls a handle function,
 * closes the screen that comes up by a click or a stroke, and then checks masksSent. Turns and
 * plays are handed over with a continuation, which the controller holds while a screen is up and
 * runs once that screen is dealt with. The match has its own room, so its traffic never mixes with
 * the masks. Whether the invitation appears also depends on the number in chance, which a test
 * must set before it asks.
 */
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/match/MatchFixture.h"
#include "game/menus/help/HelpView.h"
#include "game/menus/help/TutorialController.h"
#include "game/menus/help/TutorialViews.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "vantorix/ui/components/UIContainer.h"

#include <gmock/gmock.h>

namespace game::testing {
namespace {

using ::testing::ElementsAre;

/// The tutorials over a match in which the local player draws, with the service room played by the test.
struct Tutorials : MatchFixture {
    Tutorials()
    {
        enter(1, {{1, "me"}, {2, "Bo"}});
        draw();
        start();
        tutorials->initialize(serviceRoom, asset, asset);
        // The lambda reads chance at each draw, so a test may change the field later without
        // setting the random source again.
        tutorials->setRandom([this] { return chance; });
    }
    // The body runs before the fixture's own members and the match in the base class are
    // destroyed, so the screens come down while the rooms and the stage still exist.
    ~Tutorials() override { tutorials->destroy(); }

    /// The masks sent with "setTutorialStep", in order.
    std::vector<int> masksSent() const
    {
        // The checks are EXPECTs, so a message of another type or length fails the test while the
        // remaining masks are still collected.
        std::vector<int> masks;
        for (const auto& message : serviceRoom->sent) {
            EXPECT_EQ(message.type(), "setTutorialStep");
            EXPECT_EQ(message.length(), 1);
            masks.push_back(message.getInt(0));
        }
        return masks;
    }
    std::string helpSymbol() const
    {
        // Needs a help on screen, so callers assert currentHelp first. The cast is to a reference
        // and throws std::bad_cast if the display is not a clip.
        return dynamic_cast<runtime::Clip&>(*tutorials->currentHelp()->display()).symbol();
    }
    void press(Popup& popup, std::string_view path)
    {
        clickOn(*popup.uiContainer()->child<vantorix::UIComponent>(path));
    }
    /// A stroke across the middle of the match canvas.
    void strokeOnCanvas()
    {
        // Bounds taken through the global matrix are in stage coordinates, which the pointer calls
        // expect.
        const auto area = manager->canvasView()->canvas()->content()->bounds(
            manager->canvasView()->canvas()->content()->globalMatrix());
        const runtime::Point from{area.x + area.width / 3, area.y + area.height / 2};
        stage->pointerMove(from);
        stage->pointerPress(from);
        // Four moves of 20 by 10 end at an offset of 80 by 40, the point where the pointer is
        // released.
        for (int step = 1; step <= 4; ++step)
            stage->pointerMove({from.x + step * 20, from.y + step * 10});
        stage->pointerRelease({from.x + 80, from.y + 40});
    }
    TutorialController::Continuation counting(int& calls, runtime::Value& data)
    {
        // Both variables are captured by reference so that the test sees each run. The value is
        // copied out, so it can still be read after the call.
        return [&calls, &data](const runtime::Value& given) {
            ++calls;
            data = given;
        };
    }

    std::shared_ptr<support::LoopbackRoom> serviceRoom =
        std::make_shared<support::LoopbackRoom>("service", "ServiceRoom9");
    std::shared_ptr<TutorialController> tutorials = std::make_shared<TutorialController>();
    // The like-us tests raise this to 0.99, because 0.98 is already too low to bring the
    // invitation.
    double chance = 0.5;
};

TEST_F(Tutorials, EachScreenShowsUntilDealtWithOnceAndSendsTheWholeMask)
{
    int entered = 0;
    runtime::Value room;
    tutorials->handlePlay(counting(entered, room), runtime::Record{{"gameRoom", "0"}});
    ASSERT_TRUE(tutorials->currentHelp());
    EXPECT_EQ(helpSymbol(), "Help_4");
    EXPECT_TRUE(popups->isModalPopupRaised());
    EXPECT_EQ(entered, 0) << "the room waits for the help";
    press(*tutorials->currentHelp(), "continueBtn");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(room["gameRoom"].toText(), "0");
    EXPECT_FALSE(tutorials->currentHelp());
    // The first screen is already marked as seen, so the continuation runs inside this call and no
    // help is raised.
    tutorials->handlePlay(counting(entered, room), {});
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(tutorials->currentHelp());

    int drew = 0;
    tutorials->handleDrawing(counting(drew, room), runtime::Value("turn"));
    // Holding the pointer here lets the test look at the arrow after the controller has let go of
    // it.
    const auto arrow = tutorials->drawTutorialView();
    ASSERT_TRUE(arrow && arrow->isOnLayer());
    EXPECT_FALSE(arrow->display()->takesInput()) << "the stroke reaches the canvas beneath";
    EXPECT_EQ(drew, 0);
    strokeOnCanvas();
    EXPECT_EQ(drew, 1);
    EXPECT_EQ(room.toText(), "turn");
    EXPECT_FALSE(tutorials->drawTutorialView());
    EXPECT_FALSE(arrow->isOnLayer());
    // This second stroke must not run the old continuation again. The count goes from 1 to 2 only
    // through the handleDrawing that follows.
    strokeOnCanvas();
    tutorials->handleDrawing(counting(drew, room), {});
    EXPECT_EQ(drew, 2);

    int guessed = 0;
    tutorials->handleGuessing(counting(guessed, room), {});
    ASSERT_TRUE(tutorials->currentHelp());
    EXPECT_EQ(helpSymbol(), "Help_2");
    EXPECT_FALSE(tutorials->currentHelp()->uiContainer()->getChildByPath("pageNumber")->visible())
        << "a help page shown alone has no number";
    press(*tutorials->currentHelp(), "close_btn");
    EXPECT_EQ(guessed, 1);
    tutorials->handleGuessing(counting(guessed, room), {});
    EXPECT_EQ(guessed, 2);

    // Each message carries all bits so far: 1, then 1 | 2 = 3, then 3 | 4 = 7. Exactly three
    // entries also show that the repeated calls sent nothing.
    EXPECT_THAT(masksSent(), ElementsAre(1, 3, 7));
    EXPECT_EQ(tutorials->tutorialStep(), 7);
}

TEST_F(Tutorials, TheServersMaskDecidesWhichScreensAreStillDue)
{
    // The mask is 2 | 16 = 18, so the drawing arrow counts as seen while the guessing help, bit 4,
    // is still due.
    tutorials->setTutorialStep(TutorialController::DRAWING_TUTORIAL | TutorialController::LIKE_US);
    int calls = 0;
    runtime::Value data;
    tutorials->handleDrawing(counting(calls, data), {});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tutorials->drawTutorialView());

    tutorials->handleGuessing(counting(calls, data), {});
    ASSERT_TRUE(tutorials->currentHelp());
    press(*tutorials->currentHelp(), "continueBtn");
    // 18 | 4 = 22. Bit 1 was not set by the server and stays unset, since only the screen just
    // closed adds its bit.
    EXPECT_THAT(masksSent(), ElementsAre(2 | 16 | 4)) << "the other bits travel back as they came";
}

TEST_F(Tutorials, TheFanPageInvitationComesRarelyOnceTheFirstScreensAreDone)
{
    struct Case {
        int mask;
        double draw;
        bool shown;
    };
    // Mask 7 has the three first screens done and needs a draw above 0.98. Mask 6 lacks bit 1, and
    // 23 is 7 | 16, an invitation already answered. Mask 8 has none of the three lower bits, yet
    // it qualifies as well.
    for (const Case& each : {Case{7, 0.99, true}, Case{7, 0.98, false}, Case{6, 0.99, false}, Case{23, 0.99, false},
                             Case{8, 0.99, true}}) {
        SCOPED_TRACE(each.mask);
        tutorials->setTutorialStep(each.mask);
        chance = each.draw;
        tutorials->handleLikeUs();
        // The second case expects no view, which also proves that closing the invitation in the
        // first case made the controller drop it.
        EXPECT_EQ(tutorials->likeUsView() != nullptr, each.shown);
        if (!tutorials->likeUsView())
            continue;
        // The local pointer keeps the invitation alive past the close button, so its layer state
        // can still be checked.
        const auto invitation = tutorials->likeUsView();
        if (invitation->uiContainer()->getChildByPath("select_btn"))
            press(*invitation, "select_btn");
        EXPECT_TRUE(invitation->isOnLayer()) << "the fan page leaves the invitation up";
        // Only closing records the answer. Visiting the fan page alone sends no mask.
        EXPECT_TRUE(serviceRoom->sent.empty());
        press(*invitation, "close_btn");
        EXPECT_FALSE(invitation->isOnLayer());
        EXPECT_THAT(masksSent(), ElementsAre(each.mask | 16));
        // The next case expects a single mask, so those of this one must go first.
        serviceRoom->sent.clear();
    }
}

TEST_F(Tutorials, TheFanPageInvitationStandsOverTheCanvasInAMatchAndOverTheScreenInTheLobby)
{
    tutorials->setTutorialStep(7);
    chance = 0.99;
    tutorials->handleLikeUs();
    ASSERT_TRUE(tutorials->likeUsView());
    EXPECT_EQ(tutorials->likeUsView()->parent(), manager->canvasView().get());
    press(*tutorials->likeUsView(), "close_btn");

    manager->exitGame();
    // Closing the invitation added bit 16, which would keep it from coming again, so the mask goes
    // back to 7.
    tutorials->setTutorialStep(7);
    tutorials->handleLikeUs();
    ASSERT_TRUE(tutorials->likeUsView());
    EXPECT_EQ(tutorials->likeUsView()->parent(), nullptr);
}

TEST_F(Tutorials, AnInvitationThatTheMatchsEndSweptAwayMayComeAgain)
{
    tutorials->setTutorialStep(7);
    chance = 0.99;
    tutorials->handleLikeUs();
    const auto swept = tutorials->likeUsView();
    ASSERT_TRUE(swept);
    // Leaving the match takes the invitation off the layer without its close button, so bit 16 is
    // not set.
    manager->exitGame();
    ASSERT_FALSE(swept->isOnLayer());

    // The mask is deliberately not set again here: the invitation returns because the one swept
    // away did not count as answered.
    tutorials->handleLikeUs();
    ASSERT_TRUE(tutorials->likeUsView());
    EXPECT_TRUE(tutorials->likeUsView()->isOnLayer());
    press(*tutorials->likeUsView(), "close_btn");
    // A single mask, 7 | 16 = 23, shows that the sweep itself sent nothing.
    EXPECT_THAT(masksSent(), ElementsAre(7 | 16));
}

TEST_F(Tutorials, AnArrowLeftWithoutAStrokeMakesWayForAGuessingTurnAndComesBackOnTheNextDrawing)
{
    // With the guessing help already seen, the guessing turn below raises no help of its own and
    // the test watches the arrow alone.
    tutorials->setTutorialStep(TutorialController::GUESSING_HELP);
    int calls = 0;
    runtime::Value data;
    tutorials->handleDrawing(counting(calls, data), {});
    const auto arrow = tutorials->drawTutorialView();
    ASSERT_TRUE(arrow);
    tutorials->handleGuessing(counting(calls, data), {});
    EXPECT_FALSE(arrow->isOnLayer());
    EXPECT_FALSE(tutorials->drawTutorialView());
    tutorials->handleDrawing(counting(calls, data), {});
    EXPECT_TRUE(tutorials->drawTutorialView());
    strokeOnCanvas();
    // Being cleared away by the guessing turn does not mark the arrow as seen. Only the stroke
    // sends a mask, 4 | 2 = 6.
    EXPECT_THAT(masksSent(), ElementsAre(4 | 2));
}

TEST_F(Tutorials, ARestartTakesTheScreensAwayAndTheyComeBackWhileStillDue)
{
    int calls = 0;
    runtime::Value data;
    tutorials->handleGuessing(counting(calls, data), {});
    const auto help = tutorials->currentHelp();
    // Destroying takes down the help and its modal state but does not run the waiting
    // continuation.
    tutorials->destroy();
    EXPECT_FALSE(help->isOnLayer());
    EXPECT_FALSE(popups->isModalPopupRaised());
    tutorials->initialize(serviceRoom, asset, asset);
    tutorials->handleGuessing(counting(calls, data), {});
    ASSERT_TRUE(tutorials->currentHelp());
    press(*tutorials->currentHelp(), "close_btn");
    // The one call comes from the button press after the restart. Had destroy run the continuation
    // it was holding, the count would be 2.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(masksSent(), ElementsAre(4));
}

} // namespace
} // namespace game::testing
