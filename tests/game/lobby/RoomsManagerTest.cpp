/*
 * Drives a RoomsManager from both ends, playing the server through serviceRoom and the match-room
 * listings through services->rooms, and checks what it reports back through its callbacks. A
 * "roomsData" message replaces the list of rooms, then one listing per room is answered in turn to
 * fill the user counts, and completion fires when the last count is in. Refreshes are timed from
 * the end of such a sweep, on a scheduler the tests advance by hand. Purchases go through the
 * store first and take effect when the server sends "buyRoom".
 */
#include "game/menus/logic/rooms/RoomsManager.h"
#include "game/lobby/LobbyServices.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Records completions, purchases and timeline posts, so a test can check how often and with what
// values they came. The handlers are set before init(), which sends the first request, so nothing
// that follows is missed.
struct Catalogue : LobbyTest {
    Catalogue()
    {
        catalogue->setRoom(serviceRoom);
        catalogue->setAchievementManager(std::make_shared<PlainAchievements>());
        catalogue->setOnInitComplete([this] { ++completions; });
        catalogue->setOnRoomPurchased([this](int index, int gold) { purchases.emplace_back(index, gold); });
        catalogue->setTimelinePost([this](const std::string& action, const std::string& type, const std::string& id) {
            posts.push_back(action + " " + type + " " + id);
        });
        catalogue->init();
    }
    ~Catalogue() override { catalogue->destroy(); }

    /// "roomsData" for rooms numbered from 0 with these achievement texts.
    void roomsData(const std::vector<std::string>& achievements)
    {
        // Lays out eleven values per room in the order the reader expects; one added or dropped
        // would shift everything after it. Room 0 alone is sent as available, and the achievement
        // text goes in the ninth place.
        vantorix::MessageValues values;
        for (std::size_t at = 0; at < achievements.size(); ++at) {
            const auto id = std::to_string(at);
            for (vantorix::MessageValue value :
                 {vantorix::MessageValue("" + id), vantorix::MessageValue("Room " + id),
                  vantorix::MessageValue("The room " + id), vantorix::MessageValue(0), vantorix::MessageValue(2.5),
                  vantorix::MessageValue(10), vantorix::MessageValue(100), vantorix::MessageValue(at == 0),
                  vantorix::MessageValue(achievements[at]), vantorix::MessageValue(500), vantorix::MessageValue(false)})
                values.push_back(std::move(value));
        }
        serviceRoom->receive(support::ValuesMessage("roomsData", std::move(values)));
    }

    std::vector<int> counts() const
    {
        std::vector<int> counts;
        for (const auto& room : catalogue->rooms())
            counts.push_back(room->userCount());
        return counts;
    }

    std::shared_ptr<RoomsManager> catalogue = std::make_shared<RoomsManager>();
    int completions = 0;
    std::vector<std::pair<int, int>> purchases;
    std::vector<std::string> posts;
};

TEST_F(Catalogue, ReadsTheRoomsAndCompletesOnlyOnceEveryRoomIsCounted)
{
    ASSERT_EQ(serviceRoom->sent.at(0).type(), "getRooms");
    roomsData({"", "", ""});
    ASSERT_EQ(catalogue->rooms().size(), 3u);
    const auto& first = *catalogue->rooms()[0];
    EXPECT_EQ(first.name(), "Room 0");
    EXPECT_EQ(first.description(), "The room 0");
    EXPECT_EQ(first.payout(), 2.5);
    EXPECT_EQ(first.buyPrice(), 500);
    EXPECT_TRUE(first.available());
    EXPECT_FALSE(catalogue->rooms()[1]->available());

    // One listing at a time, each asking for its own room's match rooms.
    ASSERT_EQ(services->rooms->listings.size(), 1u);
    EXPECT_EQ(services->rooms->listings[0].request->type(), "Zolvane9");
    EXPECT_EQ(services->rooms->listings[0].request->data()["gameRoomId"].toText(), "0");
    // A game room's count is the sum over its match rooms, here 3 + 2 = 5, and an empty listing
    // gives 0.
    services->rooms->answerListing({3, 2});
    EXPECT_EQ(services->rooms->listings.at(0).request->data()["gameRoomId"].toText(), "1");
    services->rooms->answerListing({});
    // Two of three rooms are counted, so completion still waits.
    EXPECT_EQ(completions, 0);
    services->rooms->answerListing({7});
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(counts(), ElementsAre(5, 0, 7));
}

TEST_F(Catalogue, AFailedFirstCountCountsNoneAndTheLobbyStillOpens)
{
    roomsData({"", ""});
    // A failure during the first sweep is taken as a count of 0 and the sweep moves on to the next
    // room, so one bad listing cannot hold up completion.
    services->rooms->failListing();
    services->rooms->answerListing({4});
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(counts(), ElementsAre(0, 4));
}

TEST_F(Catalogue, RefreshesTenSecondsAfterASweepEndsAndStopsOnAFailure)
{
    std::vector<std::string> errors;
    catalogue->setOnConnectionError([&](const std::string& error) { errors.push_back(error); });
    roomsData({"", ""});
    services->rooms->answerListing({1});
    // The 9 seconds between the two answers must not count towards the pause: 18,999 ms after the
    // first answer, just 9,999 ms have passed since the sweep ended.
    runtime::Scheduler::instance().advance(9'000);
    services->rooms->answerListing({1});
    runtime::Scheduler::instance().advance(9'999);
    EXPECT_TRUE(services->rooms->listings.empty());
    runtime::Scheduler::instance().advance(1);
    services->rooms->answerListing({2});
    services->rooms->answerListing({3, 3});
    // A refresh replaces the old counts instead of adding to them: 2 and 3 + 3 = 6, not 3 and 7.
    EXPECT_THAT(counts(), ElementsAre(2, 6));

    runtime::Scheduler::instance().advance(10'000);
    // Once completion has fired, a failed listing is reported and ends the refreshes: a whole
    // minute later no new listing has been asked for.
    services->rooms->failListing();
    runtime::Scheduler::instance().advance(60'000);
    EXPECT_TRUE(services->rooms->listings.empty());
    EXPECT_THAT(errors, ElementsAre("refused"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Catalogue, DropsCountsThatBelongToAnEarlierList)
{
    roomsData({"", ""});
    // Holds back the pending answer for the first list, so that it can arrive after a second
    // "roomsData" has replaced the rooms.
    auto stale = ScriptedRooms::takeFront(services->rooms->listings);
    roomsData({""});
    // The nine users of the old list must neither be added to the new room nor finish its sweep.
    stale.onOk({std::make_shared<vantorix::Room>("m", "Zolvane9", runtime::Value(), 9)});
    EXPECT_EQ(completions, 0);
    services->rooms->answerListing({1});
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(counts(), ElementsAre(1));

    roomsData({""});
    stale = ScriptedRooms::takeFront(services->rooms->listings);
    // An answer that arrives after destroy() must change nothing either, so completions stays at
    // 1.
    catalogue->destroy();
    stale.onOk({});
    EXPECT_EQ(completions, 1);
}

TEST_F(Catalogue, ReadsAchievementsAndTruncatesTheirXPShare)
{
    // The fields are id, name, accomplished flag, type, gold, XP share and order. "|" separates
    // records, and one at the end adds no empty achievement.
    roomsData({"a1,name_key,1,0,100,0.5,3|", "b1,other,0,1,20,0.29,4|b2,last,0,1,5,0.1,5", ""});
    const auto& first = catalogue->rooms()[0]->achievements();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->isAccomplished());
    EXPECT_EQ(first[0]->type(), "0");
    EXPECT_EQ(first[0]->name(), "name_key");
    EXPECT_EQ(first[0]->orderId(), 3);
    EXPECT_EQ(first[0]->rewards()["goldReward"].toText(), "100");
    EXPECT_EQ(first[0]->rewards()["xpReward"].toText(), "50%");
    // 0.29 * 100 is 28.999... in floating point, and truncating gives 28 where rounding would give
    // 29.
    EXPECT_EQ(catalogue->getAchievementById("b1")->rewards()["xpReward"].toText(), "28%");
    EXPECT_TRUE(catalogue->rooms()[2]->achievements().empty());

    catalogue->setAchievementAccomplished("b2");
    EXPECT_TRUE(catalogue->getAchievementById("b2")->isAccomplished());
    EXPECT_EQ(catalogue->getAchievementById("zz"), nullptr);
    EXPECT_EQ(catalogue->getRoomById("1"), catalogue->rooms()[1]);
    EXPECT_EQ(catalogue->getRoomById("7"), nullptr);
}

TEST_F(Catalogue, BuysARoomThroughTheStoreAndUnlocksItOnTheServersWord)
{
    roomsData({"", ""});
    // The argument is a zero-based index while the store's names count from 1: index 1 becomes
    // "Room2" and "room02.png".
    catalogue->buyRoom(1);
    ASSERT_EQ(services->pay->bought.size(), 1u);
    const auto& item = *services->pay->bought[0];
    EXPECT_EQ(item.type(), "Room2");
    EXPECT_EQ(item.data().at("title").toText(), "Room 1");
    EXPECT_EQ(item.data().at("description").toText(), "Buy a new room");
    EXPECT_EQ(item.data().at("imageURL").toText(), "content_mobile_android/facebook/buy/Rooms/room02.png");
    EXPECT_EQ(item.data().at("productURL").toText(), item.data().at("imageURL").toText());
    // A failed payment sends nothing, so the last message is still the one from init(). A
    // successful one makes the client ask for a check, and unlocking is left to the server's
    // "buyRoom".
    services->pay->onErr();
    EXPECT_EQ(serviceRoom->sent.back().type(), "getRooms");
    services->pay->onOk();
    EXPECT_EQ(serviceRoom->sent.back().type(), "checkBuyRoom");
    EXPECT_EQ(serviceRoom->sent.back().getInt(0), 1);

    serviceRoom->receive("buyRoom", 1, 350);
    // Index 5 has no room in a list of two, so no purchase or post is reported for it.
    serviceRoom->receive("buyRoom", 5, 10);
    EXPECT_TRUE(catalogue->rooms()[1]->available());
    EXPECT_THAT(purchases, ElementsAre(std::pair(1, 350)));
    EXPECT_THAT(posts, ElementsAre("unlock room 1"));
}

TEST_F(Catalogue, DerivesEachRoomsAddressesFromItsNumber)
{
    // The number in an address is the id plus one, so id "2" gives 3; an id that is no number
    // falls back to 1.
    GameRoom third("2");
    EXPECT_EQ(third.backgroundURL(), "content_mobile_android/ui/rooms/ipad/background3.jpg");
    EXPECT_EQ(third.imageURL(), "content_mobile_android/ui/rooms/room3.png");
    EXPECT_EQ(third.bgmName(), "roomBGM_3");
    EXPECT_EQ(third.bgmURL(), "");
    EXPECT_EQ(GameRoom("x").bgmName(), "roomBGM_1");
    EXPECT_TRUE(std::isnan(GameRoom("0").payout()));

    // The addresses are worked out when asked for, so the same GameRoom answers differently once
    // the resolver is initialized anew.
    vantorix::ServiceResolver::initialize(services, nullptr, false);
    EXPECT_EQ(third.backgroundURL(), "content_mobile_android/ui/rooms/background3.jpg");
    EXPECT_EQ(third.bgmURL(), "content_mobile_android/bgm/roomBGM_3.bundle");
}

} // namespace
} // namespace game::testing
