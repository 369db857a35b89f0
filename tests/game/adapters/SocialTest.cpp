/*
 * Exercises the signed-in player, friend lists, gift requests, timeline posts and feeds against a
 * fake social graph, a fake dialog and the scripted game server. The fixture logs in with a social
 * token, so profile data from the graph and stored objects from the server meet under one user.
 * Tests prepare the graph's answers, run a service call, settle the scheduler and compare the
 * recorded requests or callbacks. Dialogs do not close by themselves: a test calls the handlers
 * they were given.
 */
#include "DeviceFakes.h"
#include "ScriptedServer.h"
#include "game/Services/Resources/PIOIOS/PIOIOSServiceResolver.h"
#include "game/resources/fb/SocialDialogs.h"
#include "game/resources/login/playerio/PIOLoginManager.h"
#include "game/resources/social/playeriofb/FriendRegister.h"
#include "game/util/fb/FBTimelineManagerImpl.h"
#include "providers/social/GraphClient.h"
#include "support/TemporaryProfile.h"
#include "vantorix/messages/MessagesManager.h"
#include "vantorix/social/SocialManager.h"

namespace game {
namespace {

using adapters::ScriptedServer;
using testing::ElementsAre;
using vantorix::SocialPlayerHandler;

/// The device's request dialog, which the test closes.
struct FakeSocialDialogs : SocialDialogs {
    void appRequest(const std::string& message, const std::string& title, const std::string& data,
                    const std::string& to, RequestHandlers handlers) override
    {
        // Throws before anything is recorded or kept, as if the dialog had never opened.
        if (m_broken)
            throw std::runtime_error("no dialog");
        m_opened.push_back(message + "|" + title + "|" + data + "|" + to);
        // Kept so that the test can finish or cancel the request later, even more than once.
        m_handlers = std::move(handlers);
    }
    // Records only the name and the actions; the other texts are ignored.
    void feed(const std::string& name, const std::string&, const std::string&, const std::string&, const std::string&,
              const std::string&, const runtime::Value& actions) override
    {
        m_opened.push_back("feed " + name + " " + actions.toJson());
    }

    bool m_broken = false;
    RequestHandlers m_handlers;
    std::vector<std::string> m_opened;
};

/// Ann, signed in through the social network, with friends who have the game and friends who do not.
struct Social : support::TemporaryProfile, runtime::Object {
    Social()
    {
        PIOLoginManager::setClientMaker([this] { return m_server.client(); });
        auto& device = DeviceServices::current();
        device.graph = m_graph;
        device.socialLogin = m_login;
        device.socialDialogs = m_dialogs;
        // This token must be one the scripted server knows. It stands for id 1001, the same id
        // that the graph gives for the profile.
        m_login->m_token = "token-ann";
        // The first name is left empty so that the displayed name has to come from the full name.
        m_graph->m_answers["/me"] = runtime::Record{{"id", "1001"}, {"first_name", ""}, {"name", "Ann Lee"}};
        m_server.m_playerObjects["fb1002"] = {{"Avatar", 4}};
        vantorix::ServiceResolver::initialize(m_resolver, nullptr, true);
        m_resolver->init(nullptr);
        m_resolver->login(runtime::Record{{"loginAsFacebook", true}}, nullptr);
        ScriptedServer::settle();
    }

    ~Social() override
    {
        vantorix::ServiceResolver::initialize(nullptr, nullptr, false);
        PIOLoginManager::setClientMaker(nullptr);
        DeviceServices::current() = {};
    }

    static runtime::Value friendRecord(const std::string& id, const std::string& name, bool installed)
    {
        return runtime::Record{{"id", id}, {"first_name", name}, {"name", name + " Doe"}, {"installed", installed}};
    }

    // Expects one answer per search, and keeps the difference between an empty optional and a list
    // of friends.
    vantorix::SocialManager::Friends search(bool withStoredData)
    {
        vantorix::SocialManager::Friends found;
        int answers = 0;
        m_resolver->getSocialManager()->searchFriends(nullptr, withStoredData, [&](const auto& friends) {
            found = friends;
            ++answers;
        });
        ScriptedServer::settle();
        EXPECT_EQ(answers, 1);
        return found;
    }

    // An absent list and an empty one both give no names here, so a test that cares about the
    // difference has to compare the optional itself.
    static std::vector<std::string> names(const vantorix::SocialManager::Friends& friends)
    {
        std::vector<std::string> out;
        for (const auto& handler : friends.value_or(std::vector<std::shared_ptr<SocialPlayerHandler>>{}))
            out.push_back(handler->id() + " " + handler->name());
        return out;
    }

    // Opens a request and collects its answers. A request normally stays unanswered on return,
    // because the dialog is still waiting to be closed.
    void send(const std::string& to)
    {
        const auto& requests = m_resolver->getMessagesManager();
        requests->sendMessage(requests->createMessage(
            "GIFT", {{"title", "Gift"}, {"message", "For you"}, {"to", to}, {"extraParemeters", "redirectRoomID=1"}},
            [this](const runtime::Value& answer) { m_answers.push_back(answer); }));
        ScriptedServer::settle();
    }

    ScriptedServer m_server;
    std::shared_ptr<adapters::FakeGraph> m_graph = std::make_shared<adapters::FakeGraph>();
    std::shared_ptr<adapters::FakeSocialLogin> m_login = std::make_shared<adapters::FakeSocialLogin>();
    std::shared_ptr<FakeSocialDialogs> m_dialogs = std::make_shared<FakeSocialDialogs>();
    std::shared_ptr<PIOIOSServiceResolver> m_resolver = std::make_shared<PIOIOSServiceResolver>();
    std::vector<runtime::Value> m_answers;
};

TEST_F(Social, TheOwnPlayerTakesWhatTheProfileLacksFromTheStoredObject)
{
    // The graph's profile holds neither value, so both must come from the object stored under
    // fb1001.
    m_server.m_playerObjects["fb1001"] = {{"Avatar", 7}, {"Gender", std::string("female")}};
    std::shared_ptr<SocialPlayerHandler> me;
    m_resolver->getSocialManager()->getMe([&](const auto& handler) { me = handler; });
    ScriptedServer::settle();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->name(), "Ann Lee");
    EXPECT_EQ(me->gender(), "female");
    EXPECT_EQ(me->getData("Avatar").toInt(), 7);
    EXPECT_THAT(me->getPictureUrl(), testing::EndsWith("/1001/picture/?type=square"));
    EXPECT_THAT(me->getPictureUrl("large"), testing::StartsWith("https://"));
    me->publishScore(120);
    EXPECT_EQ(m_graph->m_requests.back(), R"(POST /me/scores {"score":120})");
}

TEST_F(Social, FriendsWithTheGameComeWithTheirStoredObjectsAndTheOthersAfterThem)
{
    // The three entries cover the three cases: 1003 lacks the game, 1002 has it and a stored
    // object, and 1009 has it but no stored object.
    m_graph->m_answers["/me/friends"] =
        runtime::Record{{"data", runtime::List{friendRecord("1003", "Cy", false), friendRecord("1002", "Bo", true),
                                               friendRecord("1009", "Gone", true)}}};
    const auto friends = search(true);
    // The friend with the game moves to the front under the stored id, fb1002, and the one without
    // it follows under the plain network id. The friend whose object is missing is left out.
    EXPECT_THAT(names(friends), ElementsAre("fb1002 Bo", "1003 Cy"));
    EXPECT_EQ(friends->at(0)->getData("Avatar").toInt(), 4);
    EXPECT_EQ(friends->at(1)->getPictureUrl(""),
              "http://" + providers::social::GraphClient::host() + "/1003/picture?type=square");

    // A second search, now without stored data, is answered from what the first one brought: it
    // lists only the friend with the game and sends the graph no request.
    m_graph->m_requests.clear();
    EXPECT_THAT(names(search(false)), ElementsAre("fb1002 Bo"));
    EXPECT_TRUE(m_graph->m_requests.empty());
}

TEST_F(Social, WithoutStoredDataEveryFriendIsAsTheNetworkListsThem)
{
    // No earlier search has run here, so the friends keep the network's order and plain ids,
    // whether or not they have the game.
    m_graph->m_answers["/me/friends"] =
        runtime::Record{{"data", runtime::List{friendRecord("1002", "Bo", true), friendRecord("1003", "Cy", false)}}};
    EXPECT_THAT(names(search(false)), ElementsAre("1002 Bo", "1003 Cy"));
}

TEST_F(Social, NoFriendsAnswersNullOnce)
{
    m_graph->m_answers["/me/friends"] = runtime::Record{{"data", runtime::List{}}};
    // The single answer is an empty optional, not an empty list.
    EXPECT_EQ(search(true), std::nullopt);
}

TEST_F(Social, ARequestAnswersItsIdAndRecipientsOnceOrNullWhenNothingWasSent)
{
    send("[1002,1003]");
    EXPECT_THAT(m_dialogs->m_opened, ElementsAre("For you|Gift|redirectRoomID=1|[1002,1003]"));
    // Recipients are read by counting up from 0, with the brackets either percent-encoded or
    // plain. Index 2 is missing, so the reading stops there and index 3 is not included: the
    // result is "1002,1003".
    m_dialogs->m_handlers.onFinished(
        runtime::Record{{"request", "r1"}, {"to%5B0%5D", "1002"}, {"to[1]", "1003"}, {"to[3]", "9"}});
    // The request has already been answered, so cancelling it now must add nothing.
    m_dialogs->m_handlers.onCancelled();
    EXPECT_THAT(m_answers, ElementsAre(runtime::Value(runtime::Record{{"request", "r1"}, {"to", "1002,1003"}})));

    // A new request gets its own answer, which is null because it is cancelled.
    send("");
    m_dialogs->m_handlers.onCancelled();
    EXPECT_EQ(m_answers.size(), 2u);
    EXPECT_TRUE(m_answers.back().isNull());
}

TEST_F(Social, ARequestDialogThatCannotOpenAnswersNullOnceLater)
{
    // The exception must not leave sendMessage; the caller gets a single null instead, as for a
    // cancelled request.
    m_dialogs->m_broken = true;
    send("1002");
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_TRUE(m_answers[0].isNull());
}

TEST_F(Social, TimelinePostsNameTheActionsPage)
{
    FBTimelineManagerImpl timeline;
    // Drops the requests made during login, so the comparison below covers the posts alone.
    m_graph->m_requests.clear();
    timeline.handleLevelUp(7);
    // The third argument is appended to the page name, giving room_0.html; the next call has none
    // and gets game_set.html.
    timeline.handleActionById("unlock", "room", "0");
    timeline.handleActionById("win", "game_set");
    // Parameters become a query on the page, percent-encoded byte by byte in UTF-8: è turns into
    // %C3%A8 and the space into %20.
    timeline.handleActionByIdParams("guess", "word", {"word", "crème brûlée"});
    timeline.handleEarnAchievement("12");
    EXPECT_THAT(
        m_graph->m_requests,
        ElementsAre(
            R"(POST /me/plumaroo:reach {"level":"http://127.0.0.1:8184/actions/levels/level7.html"})",
            R"(POST /me/plumaroo:unlock {"room":"http://127.0.0.1:8184/actions/unlock/room/room_0.html"})",
            R"(POST /me/plumaroo:win {"game_set":"http://127.0.0.1:8184/actions/win/game_set/game_set.html"})",
            R"(POST /me/plumaroo:guess {"word":"http://127.0.0.1:8184/actions/guess/word/word.html?word=cr%C3%A8me%20br%C3%BBl%C3%A9e"})",
            R"(POST /me/achievements {"achievement":"http://127.0.0.1:8184/actions/achievements/achievement_12.html"})"));
}

TEST_F(Social, AFeedUsesTheDevicesDialogAndFallsBackToTheWeb)
{
    const auto feed = m_resolver->getSocialManager()->createFeed(
        "feed", {{"name", "Level 3"}, {"actions", runtime::Record{{"name", "Play"}, {"link", "l"}}}});
    FriendRegister player(runtime::Record{});
    feed->publish(player);
    // The first publish went to the device's dialog; without one, the same feed goes out as a web
    // dialog through the graph client.
    DeviceServices::current().socialDialogs = nullptr;
    feed->publish(player);
    ScriptedServer::settle();
    // The exact match also shows that the second publish did not reach the old dialog. The keys of
    // the actions come out sorted, link before name, although name was given first.
    EXPECT_THAT(m_dialogs->m_opened, ElementsAre(R"(feed Level 3 {"actions":{"link":"l","name":"Play"}})"));
    EXPECT_THAT(m_graph->m_requests.back(), testing::StartsWith(R"(DIALOG {"actions":{"link":"l","name":"Play"})"));
    EXPECT_THAT(m_graph->m_requests.back(), testing::HasSubstr(R"("method":"feed")"));
}

} // namespace
} // namespace game
