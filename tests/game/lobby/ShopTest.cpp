/*
 * Runs the shop and the gold and ticket offers as a player would, by pointer presses on popups,
 * with the test playing the server and the store. A server notice or a direct call opens a popup,
 * a press chooses a pack and starts a store purchase, and the store's success callback makes the
 * client write to the server again. Popups can also be swept away from outside, so the cases check
 * that the controllers notice and can open afresh. The managers must be initialized on a service
 * room before use and destroyed at the end.
 */
#include "game/buy/BuyManager.h"
#include "game/buy/addgold/AddGoldController.h"
#include "game/buy/addgold/AddGoldView.h"
#include "game/buy/addtickets/AddTicketsController.h"
#include "game/buy/nogold/NoGoldController.h"
#include "game/buy/notickets/OutOfTicketsController.h"
#include "game/gameplay/tools/drawing/listselector/ListSelectorController.h"
#include "game/lobby/LobbyScreen.h"
#include "game/menus/MenusManager.h"
#include "game/menus/shop/ShopController.h"
#include "game/menus/shop/ShopType.h"
#include "game/menus/shop/ShopView.h"
#include "runtime/services/SharedRecord.h"
#include "vantorix/ui/components/UIButton.h"

namespace game::testing {
namespace {

// The player's id ends in 7, and the gold offer's preselected pack depends on that ending. The
// timeline class is registered so that it hands out the one recorded instance, and posts made
// through it can be read here.
struct Economy : LobbyScreen {
    Economy()
    {
        services->me = std::make_shared<PlainPlayer>("guest7", "Annabel");
        ioc->classes().add("game.FBTimelineManagerImpl", [this] { return timeline; });
        buy->setContentAssets(art, art);
        buy->initialize(serviceRoom);
        shop->initialize(serviceRoom, art);
    }
    ~Economy() override
    {
        // The shop goes before the buy manager, the reverse of the order in which they were
        // initialized.
        shop->destroy();
        buy->destroy();
    }

    // Clicks the centre of the widget's rectangle on the stage, so layout and input handling take
    // part too. The path has to name an existing child, as the result is dereferenced at once.
    void press(Popup& popup, std::string_view path)
    {
        const auto rectangle = popup.uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        click({rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2});
    }
    std::vector<std::string> sentTypes() const
    {
        std::vector<std::string> types;
        for (const auto& message : serviceRoom->sent)
            types.push_back(message.type());
        return types;
    }

    std::shared_ptr<RecordedTimeline> timeline = std::make_shared<RecordedTimeline>();
    std::shared_ptr<BuyManager> buy = std::make_shared<BuyManager>();
    std::shared_ptr<ShopController> shop = std::make_shared<ShopController>();
};

TEST_F(Economy, AShopTakenAwayWithEveryPopupOpensAfreshAndItsCategoriesWork)
{
    shop->toggleVisibility();
    ASSERT_TRUE(shop->shown());
    press(*shop->shopView(), "customizeBtn");
    ASSERT_TRUE(shop->productList());
    EXPECT_EQ(serviceRoom->sent.back().type(), "getProducts");
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "AVATAR");

    // A match's end sweeps every popup away without telling the shop.
    popups.removeAllPopups();
    // shown() has to follow the popup's real state: were it still true, the next toggle would
    // close the shop instead of opening it.
    EXPECT_FALSE(shop->shown());
    shop->toggleVisibility();
    ASSERT_TRUE(shop->shown());
    serviceRoom->sent.clear();
    press(*shop->shopView(), "penBtn");
    ASSERT_TRUE(shop->productList() && shop->productList()->popup()->isOnLayer());
    EXPECT_EQ(serviceRoom->sent.back().getString(0), "BRSH");

    // While a list is open another category waits; the store button closes everything.
    shop->showShop(ShopType::CANVAS_SHOP);
    EXPECT_EQ(shop->productList()->productType(), ShopType::BRUSH_SHOP);
    shop->toggleVisibility();
    EXPECT_FALSE(shop->shown());
    EXPECT_FALSE(shop->productList());
}

/// The same shop in a lobby that has started, whose timeline manager every screen posts through.
struct ShopInALobby : Economy {
    ShopInALobby()
    {
        // The login mode is stored before lobby->init(), so the lobby starts with it in place. The
        // shop has been initialized by then, in the base constructor.
        settings->data().set("loginMode", "guess");
        settings->flush();
        lobby->init(true, {}, {}, vantorix::ContentAssets(15, art));
    }
    ~ShopInALobby() override
    {
        // Runs before ~Economy, so the lobby is gone before the shop and the buy manager are
        // destroyed. Clearing the record keeps the login mode from reaching the next test that
        // opens it by the same name.
        lobby->destroy();
        settings->clear();
    }

    std::shared_ptr<runtime::SharedRecord> settings = runtime::SharedRecord::open(MenusManager::USER_SETTINGS);
    std::shared_ptr<MenusManager> lobby = std::make_shared<MenusManager>();
};

TEST_F(ShopInALobby, ABoughtProductIsToldToTheTimelineByItsKindButAColourSetIsNot)
{
    // Pairs the key that opens a category with the type its products carry and the posts expected
    // after a purchase.
    struct Case {
        std::string_view category;
        std::string type;
        std::vector<std::string> posts;
    };
    for (const auto& [category, type, posts] : {
             Case{ShopType::SHAPE_SHOP, "STENCIL", {"unlock shape 3"}},
             Case{ShopType::CANVAS_SHOP, "BG", {"unlock canvas 3"}},
             Case{ShopType::CUSTOMIZE_SHOP, "AVATAR", {"unlock avatar 3"}},
             Case{ShopType::COLOR_SHOP, "CLR", {}},
         }) {
        shop->show();
        shop->showShop(category);
        ASSERT_TRUE(shop->productList()) << category;
        // One product is delivered first, so that the purchase below has an item to refer to.
        serviceRoom->receive("getProducts", type + "3", type, "Item", false, false, "300", 3, "data");
        shop->boughtItem(*shop->productList(), 0, 0, "");
        EXPECT_EQ(timeline->posts, posts) << category;
        // Posts pile up in the one recorded timeline, so they are cleared before the next
        // category.
        timeline->posts.clear();
        shop->hide();
    }
}

TEST_F(Economy, TheGoldCategoryOpensTheOfferWhoseChoiceMakesTheStoreItem)
{
    buy->openAddGoldPopup();
    auto& offer = static_cast<AddGoldView&>(*buy->addGold()->popup());
    // The id ends in "7", an odd code: the middle pack comes first.
    EXPECT_EQ(offer.selectedAmount(), 10000);
    // For this player slot 1 holds 60000, slot 2 holds 30000 and slot 3 holds 10000; pressing
    // another slot moves the choice.
    press(offer, "checkSlotToggle_1");
    EXPECT_EQ(offer.selectedAmount(), 60000);
    press(offer, "buyGold_btn");
    ASSERT_EQ(services->pay->bought.size(), 1u);
    EXPECT_EQ(services->pay->bought[0]->type(), "gold");
    EXPECT_EQ(services->pay->bought[0]->data().at("amount").toInt(), 60000);
    EXPECT_EQ(services->pay->bought[0]->data().at("title").toText(), "Gold - 60000 coins");
    // The offer stays open while the payment is pending. Success closes it and has the user data
    // fetched again.
    EXPECT_TRUE(buy->addGold()->isOpen());
    serviceRoom->sent.clear();
    services->pay->onOk();
    EXPECT_FALSE(buy->addGold()->popup());
    EXPECT_THAT(sentTypes(), ::testing::ElementsAre("getUserData"));

    // Pressing the chosen pack leaves none, and buy then starts nothing.
    buy->openAddGoldPopup();
    // The earlier popup was closed by the payment, so the view is looked up anew and the old
    // reference is not used again.
    auto& again = static_cast<AddGoldView&>(*buy->addGold()->popup());
    // Slot 3 is the preselected 10000 pack, so this press unselects it, and -1 stands for no
    // choice.
    press(again, "checkSlotToggle_3");
    EXPECT_EQ(again.selectedAmount(), -1);
    press(again, "buyGold_btn");
    EXPECT_EQ(services->pay->bought.size(), 1u);
}

TEST_F(Economy, TheGoldPopupsActAsThePointerGoesDownAndAPackPressedAloneStaysTheOnlyChoice)
{
    // Presses without releasing, unlike press(), which makes a whole click, so that acting on
    // pointer down can be told apart from acting on a click.
    const auto downOn = [this](Popup& popup, std::string_view path) {
        const auto rectangle = popup.uiContainer()->child<vantorix::UIComponent>(path)->globalRectangle();
        const runtime::Point at{rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2};
        stage->pointerMove(at);
        stage->pointerPress(at);
    };
    // Letting go at (1, 1), off the widget, means that no click is completed on it.
    const auto releaseAside = [this] {
        stage->pointerMove({1, 1});
        stage->pointerRelease({1, 1});
    };
    serviceRoom->receive("noMoney");
    ASSERT_TRUE(buy->noGold()->isOpen());
    // The pointer going down is enough to close the notice and open the gold offer.
    downOn(*buy->noGold()->popup(), "addGoldBtn");
    releaseAside();
    EXPECT_FALSE(buy->noGold()->popup());
    ASSERT_TRUE(buy->addGold()->isOpen());

    // A press that leaves the pack before the release still chooses it, and it alone.
    auto& offer = static_cast<AddGoldView&>(*buy->addGold()->popup());
    downOn(offer, "checkSlotToggle_2");
    releaseAside();
    EXPECT_EQ(offer.selectedAmount(), 30000);
    downOn(offer, "checkSlotToggle_3");
    releaseAside();
    EXPECT_EQ(offer.selectedAmount(), 10000);
    downOn(offer, "buyGold_btn");
    releaseAside();
    ASSERT_EQ(services->pay->bought.size(), 1u);
    EXPECT_EQ(services->pay->bought[0]->data().at("amount").toInt(), 10000);

    // The tickets offer's buttons want a whole click.
    buy->addTicketsHandler();
    downOn(*buy->addTickets()->popup(), "buyTickets_btn");
    releaseAside();
    // The single item is still the gold bought above, so nothing new went to the store.
    EXPECT_EQ(services->pay->bought.size(), 1u);
    EXPECT_TRUE(buy->addTickets()->isOpen());
}

TEST_F(Economy, TicketNoticesOpenOnceReopenAfterASweepAndLeaveWithTheLobby)
{
    serviceRoom->receive("noenoughtickets");
    const auto first = buy->outOfTickets()->popup();
    ASSERT_TRUE(first && first->isOnLayer());
    // A repeated notice while the popup is up leaves that popup in place instead of stacking a
    // second one.
    serviceRoom->receive("noenoughtickets");
    EXPECT_EQ(buy->outOfTickets()->popup(), first);

    // Taken off by a match's teardown, the notice is closed: the next shortfall shows one again.
    popups.removeAllPopups();
    serviceRoom->receive("noenoughtickets");
    ASSERT_TRUE(buy->outOfTickets()->isOpen());
    EXPECT_NE(buy->outOfTickets()->popup(), first);

    press(*buy->outOfTickets()->popup(), "addTickets_btn");
    EXPECT_FALSE(buy->outOfTickets()->popup());
    ASSERT_TRUE(buy->addTickets()->isOpen());
    press(*buy->addTickets()->popup(), "checkSlotToggle_2");
    // The ticket offer closes as soon as the store is asked, whereas the gold offer waits for
    // success. Its choice can still be read afterwards: slot 2 is combo 4 with 80 tickets.
    press(*buy->addTickets()->popup(), "buyTickets_btn");
    EXPECT_FALSE(buy->addTickets()->popup());
    EXPECT_EQ(buy->addTickets()->selectedCombo(), 4);
    EXPECT_EQ(buy->addTickets()->selectedAmount(), 80);
    ASSERT_EQ(services->pay->bought.size(), 1u);
    EXPECT_EQ(services->pay->bought[0]->type(), "Tickets_Combo4");
    EXPECT_EQ(services->pay->bought[0]->data().at("title").toText(), "80 Tickets");
    serviceRoom->sent.clear();
    // Tickets are followed up with a message of their own, not with the "getUserData" that follows
    // gold.
    services->pay->onOk();
    EXPECT_THAT(sentTypes(), ::testing::ElementsAre("checkPayVaultTickets"));

    // The lobby's restart takes its open offers off the screen with it.
    buy->addTicketsHandler();
    const auto offer = buy->addTickets()->popup();
    // destroy() takes the open popup off its layer and drops the controllers: outOfTickets() stays
    // null even when a late notice arrives on the old room.
    buy->destroy();
    EXPECT_FALSE(offer->isOnLayer());
    serviceRoom->receive("noenoughtickets");
    EXPECT_FALSE(buy->outOfTickets());

    // Made again on the next lobby's room, it hears that room alone.
    const auto next = std::make_shared<support::LoopbackRoom>("next", "ServiceRoom9");
    // A destroyed manager can be initialized again and then makes its controllers anew, so
    // outOfTickets() is no longer null, though still closed.
    buy->initialize(next);
    serviceRoom->receive("noenoughtickets");
    EXPECT_FALSE(buy->outOfTickets()->isOpen());
    next->receive("noenoughtickets");
    EXPECT_TRUE(buy->outOfTickets()->isOpen());
}

} // namespace
} // namespace game::testing
