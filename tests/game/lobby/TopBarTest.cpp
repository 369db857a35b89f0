/*
 * Drives the lobby's top bar with server replies, setter calls and clicks, and checks the labels,
 * buttons and events that result. The fixture wires one bar completely before each test, and tests
 * run as many frames as the counting needs before they read a label. Handler calls gather in calls
 * and the bar's own events in seen, so their order can be checked as well.
 */
#include "game/lobby/LobbyScreen.h"
#include "game/menus/logic/players/ProfileManager.h"
#include "game/menus/view/TopBarView.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIProgressBar.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct TopBar : LobbyScreen {
    // The asset, room, profile and handlers are in place before init(); by the end of the
    // constructor the two requests that the first test checks have been sent.
    TopBar()
    {
        bar->setContentAsset(art);
        bar->setRoom(serviceRoom);
        bar->setProfileManager(profile);
        bar->setShopHandler([this] { calls.push_back("shop"); });
        bar->setGoHomeHandler([this] { calls.push_back("home"); });
        bar->setAddGoldHandler([this] { calls.push_back("gold"); });
        bar->setHelpHandler([this] { calls.push_back("help"); });
        bar->init([this] { calls.push_back("music"); }, [this] { calls.push_back("sound"); });
        record(*bar, {TopBarView::SHOW_PROFILE, TopBarView::OPEN_MESSAGE_CENTER, TopBarView::ADD_TICKETS});
    }
    // calls is declared last and so is destroyed before bar. Destroying the bar here, while all
    // members still live, keeps its handlers from writing to a vector that is gone.
    ~TopBar() override { bar->destroy(); }

    std::string text(std::string_view path) { return textOf(*bar->uiContainer(), path); }
    // Clicks the middle of the component where it lies now, so a rectangle at x 100 with width 40
    // is hit at x 120. No handler is called directly, so a disabled button ignores the press.
    void press(std::string_view path)
    {
        const auto rectangle = bar->uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    void userData(int gold, int xp, int xpNext, double progress, int level)
    {
        serviceRoom->receive("getUserData", gold, xp, xpNext, progress, level);
    }

    std::shared_ptr<LoggedMessages> log = LoggedMessages::of(*services);
    std::shared_ptr<ProfileManager> profile = std::make_shared<ProfileManager>();
    std::shared_ptr<TopBarView> bar = std::make_shared<TopBarView>();
    std::vector<std::string> calls;
};

TEST_F(TopBar, AsksForThePlayersDataAndShowsItsReplies)
{
    ASSERT_EQ(serviceRoom->sent.size(), 2u);
    EXPECT_EQ(serviceRoom->sent[0].type(), "getUserData");
    EXPECT_EQ(serviceRoom->sent[1].type(), "getplayertickets");
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIComponent>("btnComp.mssgBox")->visible());
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIComponent>("xp.userStarAnimation")->visible());
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIButton>("btnComp.homeBtn")->enabled());
    // The size that layouts reckon with, whatever the art covers.
    const View& asLaidOut = *bar;
    EXPECT_EQ(std::make_pair(asLaidOut.width(), asLaidOut.height()), std::make_pair(750.0, 65.0));

    // The percentage comes from progress, not from 40 of 100, and is cut rather than rounded:
    // 0.456 gives 45%, not 46%.
    userData(2500, 40, 100, 0.456, 3);
    serviceRoom->receive("getplayertickets", 0, 1234);
    EXPECT_EQ(text("gold.addgoldLabel"), "2,500");
    EXPECT_EQ(text("ticket.addTicket_label"), "1,234");
    EXPECT_EQ(text("xp.xp_label"), "45%");
    EXPECT_EQ(text("xp.starNumber_label"), "3");
    EXPECT_EQ(bar->gold(), 2500);
    EXPECT_EQ(bar->tickets(), 1234);

    // A lower level than shown changes only the gold.
    bar->setLevel(4);
    userData(900, 10, 100, 0.1, 3);
    EXPECT_EQ(text("gold.addgoldLabel"), "900");
    EXPECT_EQ(text("xp.starNumber_label"), "4");
    EXPECT_EQ(text("xp.xp_label"), "45%");
}

TEST_F(TopBar, CountsGoldToANewAmountAfterAMoment)
{
    bar->setInitialGold(100);
    bar->setGold(250);
    EXPECT_THAT(log->texts, ElementsAre("prev gold 100 next gold 250"));
    // gold() gives the new amount at once while the label lags: it still reads 100 after 6 frames,
    // is in between after 37 and has arrived after 68.
    EXPECT_EQ(bar->gold(), 250);
    frame(6);
    EXPECT_EQ(text("gold.addgoldLabel"), "100");
    frame(31);
    const int halfway = std::stoi(text("gold.addgoldLabel"));
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 250);
    frame(31);
    EXPECT_EQ(text("gold.addgoldLabel"), "250");
}

TEST_F(TopBar, TwoQuickChangesBothCount)
{
    bar->setInitialGold(100);
    // gold() has to return the target, not the amount on show: 100 + 50 is 150, then 150 + 30 is
    // 180. Taken from the label, the second sum would lose the first change.
    bar->setGold(bar->gold() + 50);
    bar->setGold(bar->gold() + 30);
    frame(80);
    EXPECT_EQ(bar->gold(), 180);
    EXPECT_EQ(text("gold.addgoldLabel"), "180");
}

TEST_F(TopBar, AChangeWhileACountRunsCountsOnFromThatCountsAmount)
{
    bar->setInitialGold(1000);
    bar->setGold(5000);
    frame(36);
    // Erasing the character at index 1 removes the thousands comma, since std::stoi would read
    // "3,400" as 3. This holds only while the amount has four digits.
    const int halfway = std::stoi(text("gold.addgoldLabel").erase(1, 1));
    ASSERT_LT(halfway, 4000);
    bar->setGold(2000);
    frame(8);
    const int second = std::stoi(text("gold.addgoldLabel").erase(1, 1));
    EXPECT_GT(second, 4800) << "from 5,000, not from where the first count stood";
    EXPECT_LT(second, 5000);
    frame(80);
    EXPECT_EQ(text("gold.addgoldLabel"), "2,000") << "the later count has the last word";
}

TEST_F(TopBar, ABalanceFromTheServerEndsACountTowardAnotherAmount)
{
    bar->setInitialGold(100);
    bar->setGold(500);
    frame(20);
    // The count toward 500 is still under way here. If it went on, the label would read 500 after
    // the 80 frames instead of the server's 320.
    userData(320, 1, 10, 0.1, 1);
    frame(80);
    EXPECT_EQ(text("gold.addgoldLabel"), "320");
    EXPECT_EQ(bar->gold(), 320);

    bar->setGold(400);
    userData(400, 1, 10, 0.1, 1);
    frame(20);
    const int counting = std::stoi(text("gold.addgoldLabel"));
    EXPECT_LT(counting, 400) << "a balance that the count already heads for lets it run";
    frame(80);
    EXPECT_EQ(text("gold.addgoldLabel"), "400");
}

TEST_F(TopBar, ButtonsCallTheLobbyOrTellIt)
{
    for (const auto path : {"btnComp.musicToggle", "btnComp.soundToggle", "store.storeBtn", "btnComp.helpBtn",
                            "gold.addgold_Btn", "btnComp.homeBtn"})
        press(path);
    EXPECT_THAT(calls, ElementsAre("music", "sound", "shop", "help", "gold")) << "home starts disabled";
    // Enabling home disables the message button, so home is switched off again below; otherwise
    // the press on btnComp.mssgBtn would do nothing.
    bar->enableGoHome(true);
    press("btnComp.homeBtn");
    EXPECT_EQ(calls.back(), "home");
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIButton>("btnComp.mssgBtn")->enabled());
    bar->enableGoHome(false);

    press("btnComp.mssgBtn");
    press("ticket.addTicket_btn");
    press("profile.profile_btn");
    EXPECT_THAT(seen, ElementsAre("openMessageCenter", "addtickets", "showprofile"));

    bar->setMessageCount(3);
    EXPECT_TRUE(bar->uiContainer()->child<vantorix::UIComponent>("btnComp.mssgBox")->visible());
    EXPECT_EQ(text("btnComp.mssgBox.mssg_label"), "3");
    bar->setMessageCount(0);
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIComponent>("btnComp.mssgBox")->visible());

    // The toggle is selected when the music is off, so its state is the reverse of the argument.
    bar->setMusicButtonState(false);
    EXPECT_TRUE(bar->uiContainer()->child<vantorix::UIToggleButton>("btnComp.musicToggle")->selected());
    bar->setMusicButtonState(true);
    EXPECT_FALSE(bar->uiContainer()->child<vantorix::UIToggleButton>("btnComp.musicToggle")->selected());
}

TEST_F(TopBar, ALevelUpPlaysItsStarOnceAndTeardownLetsGoOfTheRoom)
{
    bar->updateLevel(8, 0, 100, 0.02);
    EXPECT_EQ(text("xp.starNumber_label"), "8");
    EXPECT_EQ(text("xp.userStarAnimation.starAnimLabel"), "8");
    const auto star = bar->uiContainer()->child<vantorix::UIComponent>("xp.userStarAnimation");
    EXPECT_TRUE(star->visible());
    frame(40);
    EXPECT_FALSE(star->visible());

    bar->updateXP(30, 0.5);
    frame(70);
    EXPECT_DOUBLE_EQ(bar->uiContainer()->child<vantorix::UIProgressBar>("xp.progressBar")->progress(), 0.5);

    const auto shown = bar->display();
    ASSERT_NE(shown->parent(), nullptr);
    bar->destroy();
    EXPECT_EQ(shown->parent(), nullptr);
    // The bar no longer listens, so the 1 in this late reply leaves gold() at 0. The fixture's
    // destructor calls destroy() once more afterwards, which the bar has to tolerate.
    userData(1, 1, 1, 0.1, 1);
    EXPECT_EQ(bar->gold(), 0);
}

} // namespace
} // namespace game::testing
