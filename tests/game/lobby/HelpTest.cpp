/*
 * Walks the help pages as a player would, by clicking the centres of the buttons of whichever page
 * is open. The controller holds the page's position and its current view; the tests read the page
 * back by the symbol of the clip on display. A view that was swept off its layer counts as no
 * page, which is how the tests tell a closed help from one the controller merely still holds.
 */
#include "game/lobby/LobbyScreen.h"
#include "game/menus/help/HelpController.h"
#include "game/menus/help/HelpView.h"
#include "runtime/display/Clip.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

/// The help pages of the top bar's button, on the shipped art.
struct Help : LobbyScreen {
    Help() { help->initialize(art); }
    ~Help() override { help->destroy(); }

    /// The page shown, or "" without one.
    std::string page() const
    {
        const auto& view = help->currentView();
        return view && view->isOnLayer() ? dynamic_cast<runtime::Clip&>(*view->display()).symbol() : std::string();
    }
    void press(std::string_view path)
    {
        const auto rectangle =
            help->currentView()->uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    std::shared_ptr<HelpController> help = std::make_shared<HelpController>();
};

TEST_F(Help, ContinueWalksThePagesAndClosesAfterTheCredits)
{
    help->show();
    std::vector<std::string> pages;
    // Four presses are the limit, so a walk that never closed would fail on the check after the
    // loop instead of running on.
    for (int press = 0; press < 4 && !page().empty(); ++press) {
        pages.push_back(page());
        this->press("continueBtn");
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"Help_1", "Help_2", "Help_3", "credits"}));
    EXPECT_EQ(page(), "");
}

TEST_F(Help, TheButtonChangesNothingWhileAPageIsOpenAndStartsAgainAfterAClose)
{
    help->show();
    press("continueBtn");
    help->show();
    EXPECT_EQ(page(), "Help_2");
    press("continueBtn");
    press("close_btn");
    EXPECT_EQ(page(), "");
    help->show();
    EXPECT_EQ(page(), "Help_1");
}

TEST_F(Help, APageSweptOffTheScreenNoLongerBlocksTheButton)
{
    help->show();
    press("continueBtn");
    // Takes the view off its layer behind the controller's back; show() must notice this and begin
    // again at the first page.
    popups.removeAllPopups();
    EXPECT_EQ(page(), "");
    help->show();
    EXPECT_EQ(page(), "Help_1");
    press("continueBtn");
    EXPECT_EQ(page(), "Help_2");
}

TEST_F(Help, ThePageLoopsItsIllustrationWithARestOnTheLastFrame)
{
    help->show();
    const auto animation = help->currentView()->uiContainer()->optionalChild<vantorix::UIMovie>("Anim_help");
    ASSERT_TRUE(animation);
    EXPECT_EQ(dynamic_cast<runtime::Clip&>(*help->currentView()->display()).currentFrame(), 2);
    const int last = animation->totalFrames();
    ASSERT_GT(last, 2);
    frame(last);
    EXPECT_EQ(animation->currentFrame(), last);
    // The rest lasts more than these 40 frames, 1320 ms, and is over at the latest 8 frames later,
    // at 1584 ms.
    frame(40);
    EXPECT_EQ(animation->currentFrame(), last) << "it rests a little";
    frame(8);
    EXPECT_LT(animation->currentFrame(), last) << "and starts again";
}

} // namespace
} // namespace game::testing
