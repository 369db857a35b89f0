#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/fue/FirstUserExperienceController.h"
#include "game/menus/fue/FirstUserExperienceViews.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIShape.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct FirstUse : LobbyScreen {
    FirstUse()
    {
        record(*firstUse, {FirstUserExperienceController::LOGIN_FACEBOOK, FirstUserExperienceController::LOGIN_GUESS,
                           FirstUserExperienceController::END_FIRST_USER_EXPERIENCE});
        firstUse->setFirstChallengeOpener([this] { ++challengesOpened; });
    }
    ~FirstUse() override { firstUse->destroy(); }

    void press(Popup& popup, std::string_view path)
    {
        const auto rectangle = popup.uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    void guess(std::string_view answer)
    {
        auto& view = *firstUse->guessExperience();
        press(view, "textInput");
        view.uiContainer()->child<vantorix::UITextInput>("textInput")->setText(answer);
        press(view, "guessBtn");
    }
    std::string adviceSymbol()
    {
        return dynamic_cast<runtime::Clip&>(*firstUse->mainMenuTutorialView()->display()).symbol();
    }
    std::string cloud(Popup& popup) { return textOf(*popup.uiContainer(), "dialogCloud_label"); }
    void passGuessAndDraw()
    {
        firstUse->show();
        guess("dog");
        press(*firstUse->drawExperience(), "continueBtn");
    }

    std::shared_ptr<FirstUserExperienceController> firstUse = std::make_shared<FirstUserExperienceController>();
    int challengesOpened = 0;
};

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
    auto guessing = firstUse->guessExperience();
    guess("cat");
    EXPECT_EQ(cloud(*guessing), FirstGuessExperienceView::FIRST_MISS);
    guess("");
    EXPECT_EQ(cloud(*guessing), FirstGuessExperienceView::SECOND_MISS);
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

    press(*drawing, "drawBar.eraserTool_toggle");
    EXPECT_EQ(drawing->canvas()->currentBrush(), drawing->eraserBrush());
    EXPECT_EQ(drawing->uiContainer()->child<vantorix::UIMovie>("drawBar.eraserTool_toggle")->currentFrame(), 2);
    EXPECT_EQ(drawing->uiContainer()->child<vantorix::UIMovie>("drawBar.penTool_toggle")->currentFrame(), 1);
    EXPECT_EQ(drawing->cursor()->shapeWidth(), 30);

    runtime::Scheduler::instance().advance(FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
    EXPECT_EQ(cloud(*drawing), FirstDrawExperienceView::FIRST_ENCOURAGEMENT);
    runtime::Scheduler::instance().advance(FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
    EXPECT_EQ(cloud(*drawing), FirstDrawExperienceView::SECOND_ENCOURAGEMENT);

    const auto cursor = drawing->cursor()->content();
    ASSERT_TRUE(cursor && cursor->parent());
    press(*drawing, "continueBtn");
    EXPECT_FALSE(firstUse->drawExperience());
    EXPECT_FALSE(cursor->parent());
    runtime::Scheduler::instance().advance(3 * FirstDrawExperienceView::ENCOURAGEMENT_INTERVAL);
}

TEST_F(FirstUse, TheLoginChoiceLeadsToTheFirstChallengeAndTwoAdvices)
{
    passGuessAndDraw();
    ASSERT_TRUE(firstUse->selectLoginModeView());
    press(*firstUse->selectLoginModeView(), "notNow_btn");
    EXPECT_THAT(seen, ElementsAre("loginguess"));
    // The choice stays up while the lobby logs in.
    EXPECT_TRUE(firstUse->selectLoginModeView()->isOnLayer());

    firstUse->onLogin();
    EXPECT_FALSE(firstUse->selectLoginModeView());
    EXPECT_EQ(challengesOpened, 1);
    EXPECT_TRUE(firstUse->isOnAsynUserExperience());
    firstUse->onLogin();
    EXPECT_EQ(challengesOpened, 1);

    firstUse->setIsOnAsynUserExperience(false);
    ASSERT_TRUE(firstUse->mainMenuTutorialView());
    EXPECT_EQ(adviceSymbol(), "userExp_3");
    firstUse->setIsOnAsynUserExperience(false);
    EXPECT_EQ(adviceSymbol(), "userExp_3");

    press(*firstUse->mainMenuTutorialView(), "continueBtn");
    EXPECT_EQ(adviceSymbol(), "userExp_4");
    press(*firstUse->mainMenuTutorialView(), "continueBtn");
    EXPECT_FALSE(firstUse->mainMenuTutorialView());
    EXPECT_THAT(seen, ElementsAre("loginguess", "endfirstuserexperience"));
}

TEST_F(FirstUse, ARestartTakesTheLoginChoiceOffTheScreen)
{
    passGuessAndDraw();
    const auto choice = firstUse->selectLoginModeView();
    ASSERT_TRUE(choice && choice->isOnLayer());
    const auto overlay = choice->overlay();
    firstUse->destroy();
    EXPECT_FALSE(choice->isOnLayer());
    EXPECT_FALSE(overlay->content()->parent());
    firstUse->onLogin();
    EXPECT_EQ(challengesOpened, 0);
}

} // namespace
} // namespace game::testing
