/*
 * Drives the first-use tutorial by clicking through simulated screens, in two set-ups. The first
 * runs the tutorial controller alone and records the events it sends, so its steps (guess, doodle,
 * login choice, first challenge, home advices) can be checked without a server. The second starts
 * the whole lobby on cleared settings, with the test answering for the server in a fixed order,
 * and follows the tutorial into the first drawing challenge and back home. Time moves only when a
 * test advances the scheduler or asks for frames, so springing cards, timed hints and notices stay
 * where they are until then.
 */
#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/MenusManager.h"
#include "game/menus/challenge/ChallengesLobby.h"
#include "game/menus/challenge/DrawChallengeController.h"
#include "game/menus/challenge/DrawChallengeView.h"
#include "game/menus/challenge/WordSelectorView.h"
#include "game/menus/challenge/advices/ChallengeAdvicesController.h"
#include "game/menus/challenge/util/ChallengePopups.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/fue/FirstUserExperienceViews.h"
#include "game/menus/help/TutorialViews.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/paint/Surface.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIShape.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct FirstUse : LobbyScreen {
    FirstUse()
    {
        // Recorded events end up in `seen`, in the order sent, which is how the tests count logins
        // and detect the end of the tutorial.
        record(*firstUse, {FirstUserExperienceController::LOGIN_FACEBOOK, FirstUserExperienceController::LOGIN_GUESS,
                           FirstUserExperienceController::END_FIRST_USER_EXPERIENCE});
        // Stands in for opening a real challenge: a counter is enough to show that the step is
        // reached, and reached once.
        firstUse->setFirstChallengeOpener([this] { ++challengesOpened; });
    }
    ~FirstUse() override { firstUse->destroy(); }

    // Clicks the centre of the component on the stage instead of calling its handler, so the press
    // also depends on position, covering popups and whether the component takes input. The path
    // may be dotted to reach a nested child, as in "drawBar.eraserTool_toggle".
    void press(Popup& popup, std::string_view path)
    {
        const auto rectangle = popup.uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    // Enters one answer as a player would: tap the field, fill it, tap the button. The guess view
    // must be open, since it is dereferenced unchecked; the answer that passes the step closes it,
    // so a further call would have no view to work on.
    void guess(std::string_view answer)
    {
        auto& view = *firstUse->guessExperience();
        press(view, "textInput");
        view.uiContainer()->child<vantorix::UITextInput>("textInput")->setText(answer);
        press(view, "guessBtn");
    }
    std::string adviceSymbol()
    {
        // The cast is to a reference, so a display that is not a Clip throws std::bad_cast and
        // fails the test. The tutorial view must be present before the call.
        return dynamic_cast<runtime::Clip&>(*firstUse->mainMenuTutorialView()->display()).symbol();
    }
    std::string cloud(Popup& popup) { return textOf(*popup.uiContainer(), "dialogCloud_label"); }
    // Walks from the start to whatever follows the doodle: the login choice, or straight to the
    // first challenge when off the phone. Nothing is drawn before "continueBtn", so an empty
    // doodle is enough to go on.
    void passGuessAndDraw()
    {
        firstUse->show();
        guess("dog");
        press(*firstUse->drawExperience(), "continueBtn");
    }

    std::shared_ptr<FirstUserExperienceController> firstUse = std::make_shared<FirstUserExperienceController>();
    int challengesOpened = 0;
};

// Case and surrounding white space are ignored, but the rest must be the whole word: "\tdog\n"
// passes, while "dogs" and "hot dog" fail although they contain it.
TEST(FirstGuess, AcceptsTheWordAloneInAnyCase)
{
    for (const auto* answer : {"dog", "DOG", " Dog ", "\tdog\n"})
        EXPECT_TRUE(FirstGuessExperienceView::accepts(answer)) << answer;
    for (const auto* answer : {"dogs", "a dog", "hot dog", ""})
        EXPECT_FALSE(FirstGuessExperienceView::accepts(answer)) << answer;
}

TEST_F(FirstUse, TwoMissesGiveHintsAndTheThirdPassesTheStep)
{
    firstUse->show();
    ASSERT_TRUE(firstUse->guessExperience());
    EXPECT_TRUE(firstUse->visible());
    // Kept in a local because the controller gives up its own pointer once the step is passed.
    auto guessing = firstUse->guessExperience();
    EXPECT_EQ(guessing->uiContainer()->child<vantorix::UITextInput>("textInput")->text(),
              FirstGuessExperienceView::PLACEHOLDER);
    guess("cat");
    EXPECT_EQ(cloud(*guessing), FirstGuessExperienceView::FIRST_MISS);
    // An empty answer counts as a miss like any other: it moves the hint from the first to the
    // second.
    guess("");
    EXPECT_EQ(cloud(*guessing), FirstGuessExperienceView::SECOND_MISS);
    // The third miss is still a wrong word, yet the tutorial moves on, so a player cannot get
    // stuck here.
    guess("horse");
    EXPECT_FALSE(firstUse->guessExperience());
    EXPECT_TRUE(firstUse->drawExperience());
}

TEST_F(FirstUse, TheDoodleDrawsLocallyAndLeavesNothingBehind)
{
    firstUse->show();
    guess("dog");
    auto drawing = firstUse->drawExperience();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->penBrush()->size(), 15);
    EXPECT_EQ(drawing->eraserBrush()->size(), 30);
    EXPECT_FALSE(drawing->cursor()->content()->takesInput());
    // Lets the card finish springing in; measured earlier, the canvas area would be smaller than
    // the one the pointer positions below rely on.
    frame(20);
    const auto& clip = *drawing->canvas()->content();
    const auto area = clip.bounds(clip.globalMatrix());
    EXPECT_FALSE(drawing->cursor()->visible()) << "nothing to follow yet";
    // Measures the ring afresh at each call, in stage coordinates, so it can be compared directly
    // with the pointer position.
    const auto ringCentre = [&] {
        const auto& ring = *drawing->cursor()->content();
        const auto box = ring.bounds(ring.globalMatrix());
        return runtime::Point{box.x + box.width / 2, box.y + box.height / 2};
    };
    // The first point lies 20 to the left of the canvas and the second 20 inside it: the ring
    // follows the pointer in both places.
    for (const runtime::Point at :
         {runtime::Point{area.x - 20, area.y + 20}, runtime::Point{area.x + 20, area.y + 20}}) {
        stage->pointerMove(at);
        EXPECT_TRUE(drawing->cursor()->visible());
        EXPECT_NEAR(ringCentre().x, at.x, 0.01);
        EXPECT_NEAR(ringCentre().y, at.y, 0.01);
    }
    // The pointer goes on to area.x + 60, but the ring must stay at area.x + 20, the last point of
    // the loop above.
    drawing->canvas()->setEnabled(false);
    stage->pointerMove({area.x + 60, area.y + 60});
    EXPECT_NEAR(ringCentre().x, area.x + 20, 0.01) << "a disabled canvas leaves the ring where it was";

    // Choosing the eraser has to change four things together: the current brush, both toggles
    // (frame 2 for the chosen tool, 1 for the other) and the ring's width, which matches the
    // eraser brush's 30.
    press(*drawing, "drawBar.eraserTool_toggle");
    EXPECT_EQ(drawing->canvas()->currentBrush(), drawing->eraserBrush());
    EXPECT_EQ(drawing->uiContainer()->child<vantorix::UIMovie>("drawBar.eraserTool_toggle")->currentFrame(), 2);
    EXPECT_EQ(drawing->uiContainer()->child<vantorix::UIMovie>("drawBar.penTool_toggle")->currentFrame(), 1);
    EXPECT_EQ(drawing->cursor()->shapeWidth(), 30);

    runtime::Scheduler::instance().advance(FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
    EXPECT_EQ(cloud(*drawing), FirstDrawExperienceView::FIRST_ENCOURAGEMENT);
    runtime::Scheduler::instance().advance(FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
    EXPECT_EQ(cloud(*drawing), FirstDrawExperienceView::SECOND_ENCOURAGEMENT);

    // Taken before the view closes, as the controller no longer hands it out afterwards. The
    // parent is asserted first; otherwise the later check that the ring has left the stage would
    // pass for a ring that was never on it.
    const auto cursor = drawing->cursor()->content();
    ASSERT_TRUE(cursor && cursor->parent());
    press(*drawing, "continueBtn");
    EXPECT_FALSE(firstUse->drawExperience());
    EXPECT_FALSE(cursor->parent());
    // No expectation follows: a hint timer left running by the closed doodle would fire within
    // these three intervals.
    runtime::Scheduler::instance().advance(3 * FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
}

TEST_F(FirstUse, TheDoodleSpringsInWithItsCardAndTakesInkOnlyWhereItShows)
{
    // Looks at the top byte of the pixel, its alpha, so a fully transparent pixel counts as empty
    // whatever its colour bits hold. Stops at the first inked pixel.
    const auto inked = [](const runtime::Surface& surface) {
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (surface.pixel(x, y) >> 24)
                    return true;
        return false;
    };
    const auto canvasArea = [this] {
        const auto& clip = *firstUse->drawExperience()->canvas()->content();
        return clip.bounds(clip.globalMatrix());
    };
    // A first run serves only to learn where the canvas comes to rest. It is then destroyed, and
    // the second run starts the tutorial again from the guess, with the card back at the start of
    // its spring.
    firstUse->show();
    guess("dog");
    frame(20);
    const auto atRest = canvasArea();
    firstUse->destroy();

    firstUse->show();
    guess("dog");
    EXPECT_LT(canvasArea().width, atRest.width) << "the canvas grows with the card";
    // Only 6 inside the left edge of the resting canvas, so the point is on the canvas once the
    // card has settled but beside it while the card is still small.
    const runtime::Point nearTheLeftEdge{atRest.x + 6, atRest.y + atRest.height / 2};
    click(nearTheLeftEdge);
    frame();
    // Bound once and read again after later clicks, so the canvas has to keep this same bitmap
    // through the spring and the change of tool.
    const auto& surface = *firstUse->drawExperience()->canvas()->bitmapData();
    EXPECT_FALSE(inked(surface)) << "a press beside the springing card draws nothing";

    frame(20);
    click(nearTheLeftEdge);
    frame();
    EXPECT_TRUE(inked(surface));

    press(*firstUse->drawExperience(), "drawBar.eraserTool_toggle");
    EXPECT_TRUE(inked(surface)) << "a change of tool keeps the drawing";
    // Same point as the pen's dot: a 30-wide eraser reaches 15 from the centre, the 15-wide pen
    // only 7.5, so no rim of ink should remain.
    click(nearTheLeftEdge);
    frame();
    EXPECT_FALSE(inked(surface)) << "the eraser, twice as wide, takes the pen's dot away";
}

TEST_F(FirstUse, TheLoginChoiceLeadsToTheFirstChallengeAndTwoAdvices)
{
    passGuessAndDraw();
    ASSERT_TRUE(firstUse->selectLoginModeView());
    press(*firstUse->selectLoginModeView(), "notNow_btn");
    // The second tap can land because the choice is still on screen; only the first may send a
    // login event.
    press(*firstUse->selectLoginModeView(), "notNow_btn");
    EXPECT_THAT(seen, ElementsAre("loginguess")) << "one login, however often it is tapped";
    // The choice stays up while the lobby logs in.
    EXPECT_TRUE(firstUse->selectLoginModeView()->isOnLayer());

    // Login closes the choice, opens the first challenge and marks the tutorial as being in that
    // challenge. A repeated login must not open a second one.
    firstUse->onLogin();
    EXPECT_FALSE(firstUse->selectLoginModeView());
    EXPECT_EQ(challengesOpened, 1);
    EXPECT_TRUE(firstUse->isOnAsynUserExperience());
    firstUse->onLogin();
    EXPECT_EQ(challengesOpened, 1);

    // Clearing the mark is what brings up the home advices. Clearing it again must neither skip to
    // the next advice nor restart them.
    firstUse->setIsOnAsynUserExperience(false);
    ASSERT_TRUE(firstUse->mainMenuTutorialView());
    EXPECT_EQ(adviceSymbol(), "userExp_3");
    firstUse->setIsOnAsynUserExperience(false);
    EXPECT_EQ(adviceSymbol(), "userExp_3");

    press(*firstUse->mainMenuTutorialView(), "continueBtn");
    EXPECT_EQ(adviceSymbol(), "userExp_4");
    // Closing the second advice ends the tutorial, and only then is the end event sent.
    press(*firstUse->mainMenuTutorialView(), "continueBtn");
    EXPECT_FALSE(firstUse->mainMenuTutorialView());
    EXPECT_THAT(seen, ElementsAre("loginguess", "endfirstuserexperience"));
}

TEST_F(FirstUse, OffThePhoneTheDoodleLeadsStraightToTheFirstChallenge)
{
    // Must come before the walk, because the doodle's end is where the path splits. The false flag
    // selects the path without a login choice.
    vantorix::ServiceResolver::initialize(services, nullptr, false);
    passGuessAndDraw();
    EXPECT_FALSE(firstUse->selectLoginModeView());
    EXPECT_EQ(challengesOpened, 1);
    EXPECT_TRUE(firstUse->isOnAsynUserExperience());
    EXPECT_THAT(seen, ::testing::IsEmpty()) << "no login is chosen";
}

TEST_F(FirstUse, ARestartTakesTheLoginChoiceOffTheScreen)
{
    passGuessAndDraw();
    // The choice and its overlay are held here so they can still be examined after destroy() has
    // dropped them from the controller.
    const auto choice = firstUse->selectLoginModeView();
    ASSERT_TRUE(choice && choice->isOnLayer());
    const auto overlay = choice->overlay();
    firstUse->destroy();
    EXPECT_FALSE(choice->isOnLayer());
    EXPECT_FALSE(overlay->content()->parent());
    // A login answer arriving after the restart finds no choice waiting and must not open a
    // challenge.
    firstUse->onLogin();
    EXPECT_EQ(challengesOpened, 0);
}

TEST_F(FirstUse, TheChallengeAdvicesShowOneAtATimeAndTheFriendsOneStandsWithoutTheTeacher)
{
    const auto advices = challenges::showPopup<WordSelectorTutorialView>(
        AssetManager::USER_EXPERIENCE_ASYNC_MODE, "userExp_2", PopupLayoutManager::POPUP_LAYER_3, false);
    ASSERT_TRUE(advices);
    auto& overlay = *advices->uiContainer();
    const auto shown = [&](std::string_view name) { return overlay.child<vantorix::UIComponent>(name)->visible(); };
    // The popup opens with every part hidden; an advice appears only through showAdvice.
    for (const auto* name : {"advice_1", "advice_2", "advice_3", "advice_4", "teacher_2", "teacher", "cloud"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(advices->display()->takesInput());

    // This advice shows "teacher_2" in place of the usual teacher and cloud. Moving to another
    // advice has to hide it and bring those two back.
    advices->showAdvice(WordSelectorTutorialView::PICK_FRIENDS_WORD_ADVICE);
    EXPECT_TRUE(shown("teacher_2"));
    EXPECT_FALSE(shown("teacher"));
    EXPECT_FALSE(shown("cloud"));
    advices->showAdvice(WordSelectorTutorialView::USE_DRAWING_TOOLS_ADVICE);
    EXPECT_TRUE(shown("advice_3"));
    EXPECT_FALSE(shown("teacher_2"));
    EXPECT_TRUE(shown("teacher"));
    EXPECT_TRUE(shown("cloud"));
    // The popup was opened directly rather than by the tutorial controller, so the test takes it
    // down itself.
    popups.removePopup(advices);
}

/// A device that has never logged in, its lobby, and the server's side played by the test.
struct FirstStart : LobbyScreen {
    FirstStart()
    {
        services->me = std::make_shared<PlainPlayer>("g7", "Cora");
        // Has to precede init, so that the lobby starts without a remembered login and opens the
        // tutorial.
        settings->clear();
        lobby->init(true, {}, {}, vantorix::ContentAssets(15, art));
    }
    ~FirstStart() override
    {
        lobby->destroy();
        // Cleared last, so that whatever the lobby stored during the test does not reach the next
        // one.
        settings->clear();
    }

    void press(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    /// The dog, the doodle and "not now", then the server up to a built lobby and the first challenge's room.
    void chooseGuestAndEnter()
    {
        auto& firstUse = *lobby->firstUserExperienceController();
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // the steps below undone.
        ASSERT_TRUE(firstUse.guessExperience());
        press(*firstUse.guessExperience()->uiContainer(), "textInput");
        firstUse.guessExperience()->uiContainer()->child<vantorix::UITextInput>("textInput")->setText("dog");
        press(*firstUse.guessExperience()->uiContainer(), "guessBtn");
        ASSERT_TRUE(firstUse.drawExperience());
        press(*firstUse.drawExperience()->uiContainer(), "continueBtn");
        ASSERT_TRUE(firstUse.selectLoginModeView());
        press(*firstUse.selectLoginModeView()->uiContainer(), "notNow_btn");
        ASSERT_EQ(services->logins.size(), 1u);
        EXPECT_EQ(services->logins[0]["loginMode"].toText(), "guess");

        // Takes the callback out before calling it, so the slot is already empty while the login
        // runs and one login cannot be answered twice.
        std::exchange(services->onLoggedIn, nullptr)();
        services->social->onMe(services->me);
        // The replies below follow the order in which the lobby asks for them: a join can only be
        // taken once it has been requested, so moving a line may leave the next one with nothing
        // to answer.
        services->rooms->takeJoin("ServiceRoom9").onOk(serviceRoom);
        serviceRoom->receive("init", 0, 0, false, 4, false);
        services->social->onFriends(std::vector<std::shared_ptr<vantorix::SocialPlayerHandler>>{});
        serviceRoom->receive("weeklyProgressData", 1, 100);
        serviceRoom->receive("getUserData", 1000, 0, 100, 0.0, 1);
        serviceRoom->receive("roomsData", "0", "Room", "The room", 0, 2.5, 0, 0, true, "", 12000, false);
        services->rooms->answerListing({0});
        serviceRoom->receive("getUserData", 1000, 0, 100, 0.0, 1);

        auto join = services->rooms->takeJoin("DrawingRoomV010300");
        // The game room id is the "0" announced in "roomsData" above, which shows that the
        // challenge joins the room the server listed.
        EXPECT_EQ(join.request->data()["gameRoomId"].toText(), "0");
        join.onOk(drawingRoom);
        drawingRoom->receive("wordsSet", "milk", "sofa", "wheelbarrow", "_|_|_", 0);
        // The player logged in as a guest, whose drawing goes to everyone without the friend selector.
        services->guest = true;
    }

    const DrawChallengeController& drawing() { return *lobby->drawChallengeController(); }
    // Gives the index of the visible advice, to be compared with the view's constants: 0 to 3
    // stand for "advice_1" to "advice_4" and 4 for "teacher_2", so index 2 looks at "advice_3".
    // Returns -1 when there is no view or nothing is visible. If several were visible, the lowest
    // index would win.
    int advice()
    {
        const auto& view = drawing().advices().view();
        if (!view)
            return -1;
        for (int index = 0; index < 5; ++index) {
            const auto name = index < 4 ? "advice_" + std::to_string(index + 1) : std::string("teacher_2");
            if (view->uiContainer()->child<vantorix::UIComponent>(name)->visible())
                return index;
        }
        return -1;
    }
    bool barShown() { return lobby->topBarView()->uiContainer()->visible(); }
    // The state shared by both ways of leaving the first challenge unsent: the ordinary home
    // screen is back, and the home advices, which follow a sent challenge, stay away.
    void expectHomeWithoutAdvices()
    {
        EXPECT_FALSE(drawing().wordSelector());
        EXPECT_FALSE(drawing().drawingPopup());
        EXPECT_EQ(advice(), -1);
        EXPECT_TRUE(barShown());
        EXPECT_TRUE(lobby->modeSelectorController()->shown());
        EXPECT_FALSE(lobby->firstUserExperienceController()->mainMenuTutorialView());
    }

    std::shared_ptr<runtime::SharedRecord> settings = runtime::SharedRecord::open(MenusManager::USER_SETTINGS);
    std::shared_ptr<MenusManager> lobby = std::make_shared<MenusManager>();
    std::shared_ptr<support::LoopbackRoom> drawingRoom =
        std::make_shared<support::LoopbackRoom>("drawing", "DrawingRoomV010300");
};

TEST_F(FirstStart, TheFirstChallengeIsDrawnWithTheTeachersAdvicesAndItsSendingOpensTheHomeAdvices)
{
    chooseGuestAndEnter();
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(lobby->modeSelectorController()->shown());
    ASSERT_TRUE(drawing().wordSelector());
    EXPECT_EQ(advice(), WordSelectorTutorialView::PICK_WORD_ADVICE);
    EXPECT_FALSE(drawing().advices().view()->display()->takesInput()) << "taps reach the word selector";

    press(*drawing().wordSelector()->uiContainer(), "slot2.check");
    press(*drawing().wordSelector()->uiContainer(), "continue_btn");
    ASSERT_TRUE(drawing().drawingPopup());
    EXPECT_EQ(advice(), WordSelectorTutorialView::DRAW_WORD_ADVICE);
    // The advices advance by time alone, one per interval, and stop at the last: two more
    // intervals must neither hide it nor start the round again.
    runtime::Scheduler::instance().advance(FirstChallengeAdvices::STEP_INTERVAL);
    EXPECT_EQ(advice(), WordSelectorTutorialView::USE_DRAWING_TOOLS_ADVICE);
    runtime::Scheduler::instance().advance(FirstChallengeAdvices::STEP_INTERVAL);
    EXPECT_EQ(advice(), WordSelectorTutorialView::POST_ADVICE);
    runtime::Scheduler::instance().advance(2 * FirstChallengeAdvices::STEP_INTERVAL);
    EXPECT_EQ(advice(), WordSelectorTutorialView::POST_ADVICE);

    press(*drawing().drawingPopup()->uiContainer(), "drawingBar.sendBtn");
    // The advice goes as soon as the drawing is sent, before the server confirms it; the return to
    // the home screen waits for "challengeSent".
    EXPECT_EQ(advice(), -1);
    ASSERT_FALSE(drawingRoom->sent.empty());
    EXPECT_EQ(drawingRoom->sent.back().type(), "sendChallenge");
    EXPECT_EQ(drawingRoom->sent.back().getInt(2), 1);
    drawingRoom->receive("challengeSent");

    EXPECT_TRUE(barShown());
    EXPECT_TRUE(lobby->modeSelectorController()->shown());
    EXPECT_FALSE(lobby->firstUserExperienceController()->isOnAsynUserExperience());
    const auto home = lobby->firstUserExperienceController()->mainMenuTutorialView();
    ASSERT_TRUE(home);
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*home->display()).symbol(), "userExp_3");

    // The "Challenge posted!" notice holds the screen under its dimming for its 3 seconds; then the button answers.
    press(*home->uiContainer(), "continueBtn");
    // Comparing the pointers shows that the press changed nothing: the same advice is still up.
    EXPECT_EQ(lobby->firstUserExperienceController()->mainMenuTutorialView(), home);
    runtime::Scheduler::instance().advance(ChallengeAdvicesController::SHOWN_FOR);
    press(*home->uiContainer(), "continueBtn");
    const auto next = lobby->firstUserExperienceController()->mainMenuTutorialView();
    ASSERT_TRUE(next);
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*next->display()).symbol(), "userExp_4");
}

TEST_F(FirstStart, NewWordsSetTheBarsTicketsAndWithoutTicketsOfferTickets)
{
    chooseGuestAndEnter();
    // Puts the bar at 12 first, so the 7 expected below can only come from the words reply.
    serviceRoom->receive("getplayertickets", 0, 12);
    press(*drawing().wordSelector()->uiContainer(), "more_words");
    drawingRoom->receive("buyWords", "ant", "bee", "cat", 7, "_|_|_", 0);
    EXPECT_EQ(lobby->tickets(), 7) << "the reply's count replaces the bar's";

    press(*drawing().wordSelector()->uiContainer(), "more_words");
    drawingRoom->receive("noenoughtickets");
    // The popup is recognised by its clip's symbol among the layer's children; nodes that are not
    // clips give a null cast and are passed over.
    const auto& shown = layers->layer(PopupLayoutManager::POPUP_LAYER_3)->children();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& node) {
        const auto* clip = dynamic_cast<const runtime::Clip*>(node.get());
        return clip && clip->symbol() == "outOfTickets";
    }));
    // After the refusal the selector must answer again, so the player can still pick one of the
    // words already shown.
    EXPECT_TRUE(drawing().wordSelector()->uiContainer()->enabled());
}

TEST_F(FirstStart, ClosingTheFirstWordSelectorUnsentShowsTheHomeScreenWithoutAdvices)
{
    chooseGuestAndEnter();
    press(*drawing().wordSelector()->uiContainer(), "close_btn");
    expectHomeWithoutAdvices();
}

TEST_F(FirstStart, ClosingTheFirstDrawingUnsentShowsTheHomeScreenWithoutAdvices)
{
    chooseGuestAndEnter();
    // A word has to be ticked before continuing, so this leaves one step later than the previous
    // test, with the drawing popup open instead of the selector.
    press(*drawing().wordSelector()->uiContainer(), "slot1.check");
    press(*drawing().wordSelector()->uiContainer(), "continue_btn");
    press(*drawing().drawingPopup()->uiContainer(), "close_btn");
    expectHomeWithoutAdvices();
}

} // namespace
} // namespace game::testing
