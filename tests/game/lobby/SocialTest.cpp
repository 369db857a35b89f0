#include "game/lobby/LobbyScreen.h"
#include "game/menus/MenusManager.h"
#include "game/menus/friends/FriendsLobby.h"
#include "game/menus/friends/selector/FriendSelectorController.h"
#include "game/menus/gifting/GiftingController.h"
#include "game/menus/gifting/MessageCenterView.h"
#include "game/menus/main/MenuController.h"
#include "game/menus/main/MenuView.h"
#include "game/menus/mode/ModeSelectorController.h"
#include "game/menus/mode/ModeSelectorView.h"
#include "game/menus/view/TopBarView.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

/// A signed-in player with two friends who play (Bea online, Cem offline) and one who does not (Dan).
struct Social : LobbyScreen {
    Social()
    {
        services->me = std::make_shared<PlainPlayer>("fb42", "Ann", runtime::Record{{"gender", "female"}});
        settings->data().set("loginMode", "facebook");
        settings->flush();
        lobby->init(
            true, [] {}, {}, vantorix::ContentAssets(15, art));
        enter();
    }
    ~Social() override
    {
        lobby->destroy();
        settings->clear();
    }

    static std::shared_ptr<vantorix::SocialPlayerHandler> social(std::string id, std::string name, bool installed)
    {
        return std::make_shared<PlainPlayer>(id, name,
                                             runtime::Record{{"installed", installed}, {"name", name + " Full"}});
    }

    void enter()
    {
        std::exchange(services->onLoggedIn, nullptr)();
        services->social->onMe(services->me);
        auto join = services->rooms->takeJoin("ServiceRoom9");
        join.onOk(serviceRoom);
        serviceRoom->receive("init", 7, 0, false, 4, false);
        services->social->onFriends(
            std::vector{social("11", "Bea", true), social("12", "Cem", true), social("13", "Dan", false)});
        serviceRoom->receive("friendOnline", "fb11", "Bea", 40, 5, "", 3, 1, false, false, 900);
        serviceRoom->receive("friendOffline", "fb12", "Cem", 40, 2, "", 3, 0, false, false, 100);
        serviceRoom->receive("weeklyProgressData", 1, 100);
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
        vantorix::MessageValues rooms;
        for (const vantorix::MessageValue& value :
             {vantorix::MessageValue("0"), vantorix::MessageValue("Room"), vantorix::MessageValue("The room"),
              vantorix::MessageValue(0), vantorix::MessageValue(2.5), vantorix::MessageValue(0),
              vantorix::MessageValue(0), vantorix::MessageValue(true), vantorix::MessageValue(""),
              vantorix::MessageValue(12000), vantorix::MessageValue(false)})
            rooms.push_back(value);
        serviceRoom->receive(support::ValuesMessage("roomsData", rooms));
        services->rooms->answerListing({1});
        serviceRoom->receive("getUserData", 1200, 40, 100, 0.4, 3);
        serviceRoom->sent.clear();
    }

    void press(vantorix::UIContainer& screen, std::string_view path)
    {
        const auto rectangle = screen.child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    void press(const vantorix::UIComponent& widget)
    {
        const auto rectangle = widget.globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }

    vantorix::UIContainer& topBar() { return *lobby->topBarView()->uiContainer(); }
    vantorix::UIContainer& friendsBar() { return *lobby->menuController()->menuView()->uiContainer(); }
    GiftingController& gifting() { return *lobby->friends()->gifting(); }

    std::vector<std::string> sentTypes() const
    {
        std::vector<std::string> types;
        for (const auto& message : serviceRoom->sent)
            types.push_back(message.type());
        return types;
    }

    std::shared_ptr<runtime::SharedRecord> settings = runtime::SharedRecord::open(MenusManager::USER_SETTINGS);
    std::shared_ptr<MenusManager> lobby = std::make_shared<MenusManager>();
};

TEST_F(Social, TheMessageCenterCollectsGiftsAndAnswersAsksEvenFromStrangers)
{
    press(topBar(), "btnComp.mssgBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getGiftMessage");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "GIFT|ASK");
    serviceRoom->receive("giftMessage", "g1", "11", "GIFT", "a1", "99", "ASK");
    const auto center = gifting().messageCenter();
    ASSERT_TRUE(center);
    ASSERT_EQ(center->messageCount(), 2);
    EXPECT_EQ(center->messages()[0].text, "Bea has sent you a gift. Collect it now!");
    EXPECT_EQ(center->messages()[1].text, " needs a gift from you. Help him out!");
    EXPECT_EQ(textOf(topBar(), "btnComp.mssgBox.mssg_label"), "2");

    // A second click before the reply asks again; the server pays once.
    const auto giftRow = center->list().getCellAtIndex(0);
    press(*giftRow);
    press(*giftRow);
    EXPECT_THAT(sentTypes(), ElementsAre("getGiftMessage", "acceptGift", "acceptGift"));
    EXPECT_FALSE(giftRow->enabled());
    serviceRoom->receive("acceptGift", "g1", 1250);
    EXPECT_EQ(center->messageCount(), 1);
    EXPECT_EQ(lobby->topBarView()->gold(), 1250);
    EXPECT_TRUE(center->list().getCellAtIndex(0)->enabled()) << "the reused cell shows another, untouched row";

    press(*center->list().getCellAtIndex(0));
    ASSERT_EQ(services->messages->sent.size(), 1u);
    EXPECT_EQ(services->messages->sent[0].type, "GIFT");
    EXPECT_EQ(services->messages->sent[0].data["to"].toText(), "[99]");
    services->messages->answer("r7", "99");
    ASSERT_EQ(serviceRoom->sent.back().type(), "addFBRequest");
    EXPECT_EQ(serviceRoom->sent.back().values(),
              (vantorix::MessageValues{std::string("r7"), std::string("99"), std::string("GIFT"), std::string("a1")}));
    serviceRoom->receive("askProcessed", "a1");
    EXPECT_EQ(center->messageCount(), 0);

    press(*center->uiContainer(), "close_btn");
    EXPECT_FALSE(gifting().messageCenter());
    // Once the player has asked, even an empty list opens the center.
    serviceRoom->receive("giftMessage");
    ASSERT_TRUE(gifting().messageCenter());
    EXPECT_EQ(gifting().messageCenter()->messageCount(), 0);
}

TEST_F(Social, TheGiftPopupLeavesOutFriendsGiftedTodayAndSharesTicksBetweenTabs)
{
    press(*lobby->modeSelectorController()->view()->uiContainer(), "playOnline_btn");
    press(friendsBar(), "friends.giftsBtn");
    ASSERT_EQ(serviceRoom->sent.back().type(), "getFBRequestsOfDay");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "GIFT");
    press(friendsBar(), "friends.giftsBtn");
    EXPECT_EQ(serviceRoom->sent.size(), 1u) << "a second press waits for the same list";
    serviceRoom->receive("getFBRequestsOfDayGIFT", "12");
    const auto popup = gifting().selector()->popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(*popup->uiContainer(), "title_label"), "SURPRISE A FRIEND WITH A GIFT");
    ASSERT_EQ(popup->shownTab()->shownFriends().size(), 1u);
    EXPECT_EQ(popup->shownTab()->shownFriends()[0]->name, "Bea Full");

    press(*popup->uiContainer(), "myTeam.friendsGrid");
    EXPECT_TRUE(popup->shownTab()->shownFriends()[0]->selected);
    press(*popup->uiContainer(), "allFriendsBtn");
    ASSERT_EQ(popup->shownTab()->shownFriends().size(), 2u);
    EXPECT_EQ(popup->shownTab()->shownFriends()[0]->name, "Dan Full");
    EXPECT_THAT(popup->selectedUsers(), ElementsAre("11"));

    press(*popup->uiContainer(), "sendBtn");
    ASSERT_EQ(services->messages->sent.size(), 1u);
    EXPECT_EQ(services->messages->sent[0].data["to"].toText(), "[11]");
    EXPECT_EQ(services->messages->sent[0].data["message"].toText(), "Ann has sent you a gift. Collect it now!");
    services->messages->answer("r1", "11");
    EXPECT_EQ(serviceRoom->sent.back().values(),
              (vantorix::MessageValues{std::string("r1"), std::string("11"), std::string("GIFT")}));
    EXPECT_FALSE(gifting().selector()->popup());
}

} // namespace
} // namespace game::testing
