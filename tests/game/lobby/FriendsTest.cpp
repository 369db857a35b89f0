/*
 * Checks how a profile loads its friends, follows their presence and picks pictures, with the
 * social network and the service room played by the test. A full load runs in a fixed order: the
 * social network's list arrives through onFriends, the installed friends go out in "addFriends",
 * the room answers friend by friend, and the "weeklyProgressData" reply ends the load. The fixture
 * counts change events and finished loads, so a test can tell when something happened as well as
 * what. Delayed events come when a test advances the scheduler.
 */
#include "game/lobby/LobbyServices.h"
#include "game/menus/logic/UtcDate.h"
#include "game/menus/logic/players/ProfileManager.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

struct Friends : LobbyTest {
    Friends()
    {
        profile->friendManager().addListener(runtime::Event::CHANGE, ears.get(), [this] { ++changes; });
    }
    // Runs before the base destructors, so the profile is torn down while the locator and the
    // service room still exist, and an error raised here is still caught by the check in
    // LobbyTest.
    ~Friends() override { profile->destroy(); }

    FriendManager& friends() { return profile->friendManager(); }

    void load()
    {
        profile->loadFriends(serviceRoom, [this] { ++loaded; });
    }

    static std::shared_ptr<vantorix::SocialPlayerHandler> social(std::string id, bool installed)
    {
        return std::make_shared<PlainPlayer>(id, "First " + id,
                                             runtime::Record{{"installed", installed}, {"name", "Full " + id}});
    }

    void status(std::string_view type, const std::string& id, int level, int left, int gold, std::string lastSeen = "")
    {
        // The 3 is the avatar number, which ends up in "av_3.jpg", and the true is what
        // requestedGift() reports.
        serviceRoom->receive(type, id, "Name " + id, 40, level, lastSeen, 3, left, false, true, gold);
    }

    std::vector<std::string> ids() const
    {
        std::vector<std::string> ids;
        for (const auto& each : profile->friendManager().friends())
            ids.push_back(each->id());
        return ids;
    }

    std::shared_ptr<LoggedMessages> log = LoggedMessages::of(*services);
    std::shared_ptr<ProfileManager> profile = std::make_shared<ProfileManager>();
    int changes = 0;
    int loaded = 0;
};

TEST_F(Friends, ReportsThePlayingFriendsAndFinishesOnTheLastReply)
{
    load();
    // 11 and 13 are installed, so the room is asked about them; 12 is not, so it is left out of
    // the request and listed among the non-players.
    services->social->onFriends(std::vector{social("11", true), social("12", false), social("13", true)});
    ASSERT_EQ(serviceRoom->sent.size(), 1u);
    EXPECT_EQ(serviceRoom->sent[0].type(), "addFriends");
    EXPECT_EQ(serviceRoom->sent[0].values(), (vantorix::MessageValues{std::string("11"), std::string("13")}));
    EXPECT_EQ(friends().friendsPlayers().size(), 2u);
    ASSERT_EQ(friends().friendsNoPlayers().size(), 1u);
    EXPECT_TRUE(friends().friendsNoPlayers()[0]->isNoPlayer());
    EXPECT_EQ(friends().friendsNoPlayers()[0]->fullname(), "Full 12");

    status("friendOnline", "fb11", 3, 2, 50);
    status("friendOffline", "fb13", 5, 1, 10);
    // A reply with a lone 0 names no friend: the list checked below still holds just the two named
    // before it.
    serviceRoom->receive("friendOffline", 0);
    EXPECT_EQ(serviceRoom->sent.back().type(), "getWeeklyProgressData");
    EXPECT_THAT(ids(), ElementsAre("fb13", "fb11"));
    EXPECT_TRUE(friends().getFriendById("fb11")->isOnline());
    EXPECT_TRUE(friends().getFriendById("fb11")->requestedGift());
    EXPECT_EQ(friends().getFriendById("fb11")->avatarUrl(), "content_mobile_android/avatar/av_3.jpg");
    EXPECT_THAT(log->texts, ElementsAre("friend gold 50", "friend gold 10"));

    // The replies above are gathered into one delayed event: nothing is raised until the clock
    // moves, one CHANGE comes within the first 1000 ms, and the next 3000 ms bring no second one.
    EXPECT_EQ(changes, 0);
    runtime::Scheduler::instance().advance(1000);
    EXPECT_EQ(changes, 1);
    runtime::Scheduler::instance().advance(3000);
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(loaded, 0);
    // The values are pairs, so six of them give three steps; the 5 of the last pair is the largest
    // number of active friends needed.
    serviceRoom->receive("weeklyProgressData", 1, 100, 3, 300, 5, 1000);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(friends().maxActiveFriendsNeeded(), 5);
    EXPECT_EQ(friends().weeklyProgressData().size(), 3u);
}

TEST_F(Friends, AfterTheLoadAPresenceChangeAppliesAndARepeatIsIgnored)
{
    load();
    services->social->onFriends(std::vector{social("11", true)});
    status("friendOnline", "fb11", 3, 0, 50);
    // fb11 is already online, so this whole message is dropped, level 9 included. Going offline
    // below is a real change and brings level 4 with it.
    status("friendOnline", "fb11", 9, 0, 999);
    EXPECT_EQ(friends().getFriendById("fb11")->level(), 3);
    status("friendOffline", "fb11", 4, 0, 60);
    EXPECT_EQ(friends().getFriendById("fb11")->level(), 4);
    EXPECT_FALSE(friends().getFriendById("fb11")->isOnline());
    status("friendOnline", "fb20", 8, 0, 0);
    EXPECT_THAT(ids(), ElementsAre("fb20", "fb11"));
}

TEST_F(Friends, AGuestFinishesAtOnceAndTheStepsAreReadOnce)
{
    services->guest = true;
    load();
    EXPECT_EQ(serviceRoom->sent.at(0).type(), "getWeeklyProgressData");
    // An empty reply still ends the load, and it counts as the one reading of the steps: the pair
    // 2, 200 sent to the second load ends that load but is not stored.
    serviceRoom->receive("weeklyProgressData");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(friends().maxActiveFriendsNeeded(), 0);

    load();
    serviceRoom->receive("weeklyProgressData", 2, 200);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(friends().weeklyProgressData().empty());
}

TEST_F(Friends, BuildsPictureAddressesAndEncodesOtherPlayersIds)
{
    struct Case {
        std::string id;
        int avatar;
        std::string address;
    };
    // Paths of the content folder go through the locator's resolver.
    services->urlResolver = std::make_shared<LocalURLResolver>("files/");
    // For an "fb" id, -1 means the network's own picture, with the prefix cut off and "/", "?" and
    // "#" escaped so that the id stays one path segment. An id without the prefix gets the portal
    // picture for -1 and -2 alike, and a positive number picks the numbered file for either kind.
    const std::vector<Case> cases = {
        {"fb123", -1, "social-pictures/123/picture?type=square"},
        {"fb1/../x?y#z", -1, "social-pictures/1%2F..%2Fx%3Fy%23z/picture?type=square"},
        {"s77", -1, "files/content_mobile_android/avatar/portal.jpg"},
        {"s77", -2, "files/content_mobile_android/avatar/portal.jpg"},
        {"fb1", -2, "files/content_mobile_android/avatar/male.jpg"},
        {"fb1", -3, "files/content_mobile_android/avatar/female.jpg"},
        {"s77", 7, "files/content_mobile_android/avatar/av_7.jpg"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(friends().getFriendAvatar(each.id, each.avatar), each.address) << each.id << " " << each.avatar;
}

TEST_F(Friends, AFriendIsActiveFromTheStartOfTheWeekOfTheirLastVisit)
{
    // Pins the local time zone, so that the start of the week falls on the same instant on every
    // machine.
    setenv("TZ", "UTC", 1);
    tzset();
    // Wednesday 6 March 2024, 10:00 UTC; the week began on Sunday the 3rd.
    Friend seen("fb1", "Bea");
    seen.setLastSeen(parseUtcDate("2024-03-06 10:00:00"));
    runtime::Scheduler::instance().reset(*parseUtcDate("2024-03-09 23:59:59"));
    EXPECT_TRUE(seen.isActive());
    runtime::Scheduler::instance().reset(*parseUtcDate("2024-03-10 00:00:00"));
    EXPECT_FALSE(seen.isActive());
    EXPECT_FALSE(Friend("fb2", "Omar").isActive());
}

TEST_F(Friends, TheProfileTakesItsAvatarFromTheLogin)
{
    int pictureChanges = 0;
    profile->addListener(ProfileManager::PICTURE_CHANGED, ears.get(), [&] { ++pictureChanges; });
    EXPECT_EQ(profile->pictureUrl(), "");
    EXPECT_EQ(profile->name(), "");

    int loadedMe = 0;
    services->guest = true;
    services->me = std::make_shared<PlainPlayer>("g1", "Ann", runtime::Record{});
    profile->loadMe([&] { ++loadedMe; });
    services->social->onMe(services->me);
    EXPECT_EQ(loadedMe, 1);
    EXPECT_EQ(profile->avatar(), -3);
    EXPECT_EQ(profile->pictureUrl(), "content_mobile_android/avatar/female.jpg");

    services->guest = false;
    services->me->record = {{"Avatar", 7}};
    profile->loadMe([&] { ++loadedMe; });
    services->social->onMe(services->me);
    EXPECT_EQ(profile->avatar(), 7);
    services->me->record = {};
    profile->loadMe([&] { ++loadedMe; });
    // No player in the answer still ends the load, and the avatar keeps its 7. The second answer
    // to the same request sets the avatar to -1 but does not call the finished callback again.
    services->social->onMe(nullptr);
    EXPECT_EQ(loadedMe, 3);
    EXPECT_EQ(profile->avatar(), 7);
    services->social->onMe(services->me);
    EXPECT_EQ(profile->avatar(), -1);
    EXPECT_EQ(loadedMe, 3);

    profile->setAvatar(-1);
    profile->setAvatar(5);
    // One event in the whole test: setting the value already held raises none, and neither did the
    // avatars taken from the logins.
    EXPECT_EQ(pictureChanges, 1);
}

} // namespace
} // namespace game::testing
