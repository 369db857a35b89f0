/*
 * Builds a carousel of rooms from the lobby art and checks it by clicking the places where its
 * arrows, rooms and achievement slots are drawn. The fixture is itself the data provider: the view
 * asks it for the number of rooms and for each room by index, and reports plays and purchases back
 * as indexes. A test calls build, then view->update with the room to centre, and lets slides
 * finish by running frames.
 */
#include "game/lobby/LobbyScreen.h"
#include "game/menus/achievements/miniwindow/AchievementsMiniWindowView.h"
#include "game/menus/logic/rooms/GameRoom.h"
#include "game/menus/view/RoomsGameSetView.h"
#include "game/menus/view/RoomsGameSetViewDataProvider.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct Carousel : LobbyScreen, RoomsGameSetViewDataProvider {
    /// A carousel of `count` rooms, those before `open` playable.
    void build(int count, int open)
    {
        // Names equal indexes, so room "0" comes first. build(3, 1) makes room 0 playable and
        // locks rooms 1 and 2; the price is set on playable rooms as well.
        for (int at = 0; at < count; ++at) {
            auto room = std::make_shared<GameRoom>(std::to_string(at));
            room->setAvailable(at < open);
            room->setBuyPrice(12000);
            rooms.push_back(std::move(room));
        }
        menu = services->ui->factory()->createUIContainer(art.get(), "UI");
        // The menu has to stand on a layer for clicks on the stage to reach its buttons.
        layers->addComponent("foreground", menu.get());
        view->initialize(menu);
        view->setDataProvider(this);
        view->setOnPlayHandler([this](int position) { played.push_back(position); });
        view->setOnBuyRoomHandler([this](int position) { bought.push_back(position); });
    }
    // The view holds this fixture as its data provider and inside its two handlers, so it is taken
    // down before the rooms and the menu go.
    ~Carousel() override { view->destroy(); }

    int getNumberOfRooms(RoomsGameSetView&) override { return static_cast<int>(rooms.size()); }
    std::shared_ptr<GameRoom> getRoomDataForIndex(RoomsGameSetView&, int index) override
    {
        // at() throws for an index out of range. A view that failed to wrap 6 to 0, or -1 to 5,
        // would fail here instead of reading past the list.
        return rooms.at(static_cast<std::size_t>(index));
    }

    runtime::Point centreOf(std::string_view path)
    {
        const auto rectangle = menu->child<vantorix::UIComponent>(path)->globalRectangle();
        return {rectangle.x + rectangle.width / 2, rectangle.y + rectangle.height / 2};
    }
    /// Lets every slide that is under way run to its end.
    void settle()
    {
        // The limit of 200 frames keeps a slide that never ends from hanging the test; the checks
        // after it then fail instead.
        for (int frames = 0; frames < 200 && view->sliding(); ++frames)
            frame();
    }
    std::vector<int> coins()
    {
        std::vector<int> frames;
        // The art counts coins from 1, so result index 0 is coin_1.
        for (int coin = 1; coin <= 5; ++coin)
            frames.push_back(
                menu->child<vantorix::UIMovie>("rooms.miniWindow.coinsCounter.coin_" + std::to_string(coin))
                    ->currentFrame());
        return frames;
    }

    std::vector<std::shared_ptr<GameRoom>> rooms;
    std::shared_ptr<vantorix::UIContainer> menu;
    std::shared_ptr<RoomsGameSetView> view = std::make_shared<RoomsGameSetView>();
    std::vector<int> played;
    std::vector<int> bought;
};

// Starts at the last of six rooms so that both wraps are covered: next leads from 5 to 0, and prev
// from 0 back to 5.
TEST_F(Carousel, SlidesRoundBothEndsOneRoomAPress)
{
    build(6, 6);
    const auto rooms = menu->child<vantorix::UIContainer>("rooms");
    EXPECT_EQ(rooms->child<vantorix::UIButton>("nextBtn")->textKey(), "NextRoom");
    EXPECT_EQ(rooms->child<vantorix::UIButton>("prevBtn")->textKey(), "PrevRoom");
    view->update(5);
    // Each slide opens the way back.
    rooms->child<vantorix::UIButton>("prevBtn")->setVisible(false);
    click(centreOf("rooms.nextBtn"));
    EXPECT_TRUE(view->sliding());
    EXPECT_TRUE(rooms->child<vantorix::UIButton>("prevBtn")->visible());
    settle();
    EXPECT_EQ(view->currentRoomIndex(), 0);
    rooms->child<vantorix::UIButton>("nextBtn")->setVisible(false);
    click(centreOf("rooms.prevBtn"));
    EXPECT_TRUE(rooms->child<vantorix::UIButton>("nextBtn")->visible());
    settle();
    EXPECT_EQ(view->currentRoomIndex(), 5);

    const auto centre = centreOf("rooms.centerRoom");
    // The click falls 140 below the middle of the centre room. The handler gets the index of the
    // room now centred, not the position of a clip.
    click({centre.x, centre.y + 140});
    EXPECT_THAT(played, ElementsAre(5));
}

// Press and release are sent apart here, with frames run in between. The lower bound of 2 counts
// on fewer than six slides in 120 frames, since the index starts again at 0 after room 5.
TEST_F(Carousel, HoldingAnArrowKeepsSlidingUntilTheRelease)
{
    build(6, 6);
    view->update(0);
    const auto next = centreOf("rooms.nextBtn");
    stage->pointerMove(next);
    stage->pointerPress(next);
    for (int frames = 0; frames < 120; ++frames)
        frame();
    const int reached = view->currentRoomIndex();
    EXPECT_GE(reached, 2);
    stage->pointerRelease(next);
    settle();
    EXPECT_LE(view->currentRoomIndex() - reached, 1) << "the slide under way ends, and no other starts";
    EXPECT_FALSE(view->sliding());
}

TEST_F(Carousel, ShowsTheCentreRoomsPayoutAsCoins)
{
    build(1, 1);
    // Frame 3 is a full coin, 2 a half one and 1 an empty one. A payout of 1.4 fills the first
    // coin and leaves 0.4, too little for a half; 1.5 leaves 0.5, which gives one. A payout of 7
    // stops at five coins, and a NaN shows none.
    const std::vector<std::pair<double, std::vector<int>>> cases = {
        {0, {1, 1, 1, 1, 1}}, {1.4, {3, 1, 1, 1, 1}}, {1.5, {3, 2, 1, 1, 1}},
        {3, {3, 3, 3, 1, 1}}, {7, {3, 3, 3, 3, 3}},   {std::nan(""), {1, 1, 1, 1, 1}},
    };
    for (const auto& [payout, frames] : cases) {
        rooms[0]->setPayout(payout);
        view->update(0);
        EXPECT_EQ(coins(), frames) << payout;
    }
    EXPECT_EQ(RoomsGameSetView::playersText(0), "Awaiting Players!");
    // The texts change between 0 and 9 and again exactly at 10.
    EXPECT_EQ(RoomsGameSetView::playersText(9), "Players Waiting!");
    EXPECT_EQ(RoomsGameSetView::playersText(10), "Play Now!");
}

// With a single room the next and the previous index both wrap to 0, the centre's own index. The
// centre must keep its button all the same.
TEST_F(Carousel, ALoneRoomKeepsItsPlayButton)
{
    build(1, 1);
    view->update(0);
    click(centreOf("rooms.centerRoom.roomAnim1.room.imageHolder.roomMc1.playBtn"));
    EXPECT_THAT(played, ElementsAre(0));
}

TEST_F(Carousel, ALockedRoomOffersItsPriceAndIsBoughtFromTheCentre)
{
    build(3, 1);
    view->update(0);
    // Room 1 stands to the right of the centred room 0 and shows its price before it is centred.
    // Clip names count from 1, so index 1 is roomLocked_2, and roomMc2 once it is playable.
    EXPECT_EQ(menu->child<vantorix::UIButton>("rooms.centerRoom.roomR.imageHolder.roomLocked_2.buyRoom_Btn")->text(),
              "12,000");
    click(centreOf("rooms.nextBtn"));
    settle();
    click(centreOf("rooms.centerRoom.roomAnim2.room.imageHolder.roomLocked_2.buyRoom_Btn"));
    EXPECT_THAT(bought, ElementsAre(1));

    rooms[1]->setAvailable(true);
    // Making the room available changes its data; this call is what tells the view to swap the
    // locked picture for the playable one.
    view->onRoomPurchased(*rooms[1]);
    EXPECT_NE(menu->optionalChild<vantorix::UIButton>("rooms.centerRoom.roomAnim2.room.imageHolder.roomMc2.playBtn"),
              nullptr);
}

TEST_F(Carousel, PagesThroughTheCentreRoomsAchievementsAndPicksOne)
{
    build(2, 2);
    GameRoom::Achievements achievements;
    // Seven achievements, the first two won. In the window a won one shows as ach_N and an open
    // one as ach_N_d, with N the slot on the page.
    for (int order = 1; order <= 7; ++order) {
        auto achievement = std::make_shared<PlainAchievement>();
        achievement->achievementId = "a" + std::to_string(order);
        achievement->order = order;
        achievement->accomplished = order <= 2;
        achievements.push_back(achievement);
    }
    // Room 0 gets none, so the window first shows "0/0" with empty slots and no arrow, and fills
    // when room 1 slides into the centre.
    rooms[1]->setAchievements(achievements);
    view->update(0);
    const auto& window = *view->achievementsMiniWindow();
    const auto shown = [&](std::string_view path) {
        return menu->child<vantorix::UIComponent>(std::string("rooms.miniWindow.achievements.") + std::string(path))
            ->visible();
    };
    const auto label = [&] { return textOf(*menu, "rooms.miniWindow.achievements.achievements_label"); };
    EXPECT_EQ(label(), "Achievements 0/0");
    EXPECT_FALSE(shown("ach_1") || shown("ach_1_d") || shown("arrowRightBtn"));
    EXPECT_TRUE(menu->child<vantorix::UIComponent>("rooms.miniWindow.achievements.ach_5_d")->useHandCursor());

    click(centreOf("rooms.nextBtn"));
    settle();
    EXPECT_EQ(window.pageSize(), 5);
    // Five slots a page and seven achievements make two pages, the second with two entries.
    EXPECT_EQ(window.pages(), 2);
    EXPECT_EQ(label(), "Achievements 2/7");
    EXPECT_TRUE(shown("ach_1"));
    EXPECT_FALSE(shown("ach_1_d"));
    EXPECT_TRUE(shown("ach_3_d"));
    EXPECT_EQ(menu->child<vantorix::UIMovie>("rooms.miniWindow.achievements.ach_3_d")->currentFrame(), 3);
    EXPECT_TRUE(shown("arrowRightBtn"));
    EXPECT_FALSE(shown("arrowLeftBtn"));

    click(centreOf("rooms.miniWindow.achievements.arrowRightBtn"));
    EXPECT_TRUE(shown("ach_2_d"));
    // The second page holds orders 6 and 7 in slots 1 and 2, so slot 3 shows neither of its two
    // forms.
    EXPECT_FALSE(shown("ach_3") || shown("ach_3_d"));
    EXPECT_FALSE(shown("arrowRightBtn"));
    EXPECT_TRUE(shown("arrowLeftBtn"));

    click(centreOf("rooms.miniWindow.achievements.ach_2_d"));
    // Slot 2 of the second page is index 5 + 1 = 6 in the list.
    EXPECT_EQ(window.achievementSelected(), achievements[6]);
    EXPECT_EQ(std::static_pointer_cast<PlainAchievement>(achievements[6])->loads, 1)
        << "the window's own details ask for its goals";

    // A won achievement shows again from the first page.
    achievements[2]->setIsAccomplished(true);
    view->updateAchievementData();
    EXPECT_EQ(window.page(), 0);
    EXPECT_EQ(label(), "Achievements 3/7");
    EXPECT_TRUE(shown("ach_3"));
}

} // namespace
} // namespace game::testing
