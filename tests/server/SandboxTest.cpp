#include "LiveServer.h"

#include "protocol/Sandbox.h"
#include "providers/social/AppRequests.h"
#include "providers/social/Feeds.h"
#include "providers/social/GraphClient.h"
#include "providers/social/NativeLogin.h"
#include "providers/store/StoreBilling.h"
#include "runtime/services/Request.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace server {
namespace {

using providers::social::AccountChoice;
using providers::social::AppRequests;
using providers::social::Feeds;
using providers::social::GraphClient;
using providers::social::NativeLogin;
using providers::store::StoreBilling;
using runtime::Value;
using testing::HasSubstr;

const std::string ANN = "0123456789abcdef0123456789abcdef01234567";
const std::string BOB = "fedcba9876543210fedcba9876543210fedcba98";
const std::string GOLD = "net.plumaroo.game.coins5000";

/// Picks the account it is told to, or cancels without one.
struct Chooser : providers::social::AccountChooser {
    void choose(const std::vector<AccountChoice>& accounts, std::function<void(const std::string&)> onChosen,
                std::function<void()> onCancelled) override
    {
        offered = accounts;
        pick.empty() ? onCancelled() : onChosen(pick);
    }

    std::string pick;
    std::vector<AccountChoice> offered;
};

/// Confirms every post but the one named "Cancelled".
struct FeedDialog : providers::social::FeedDialog {
    void show(const providers::social::FeedPost& post, std::function<void(bool)> onClosed) override
    {
        onClosed(post.name != "Cancelled");
    }
};

/// Keeps the request it was shown and the player's two answers to it.
struct RequestDialog : providers::social::AppRequestDialog {
    void show(const providers::social::AppRequest& request, std::function<void(const std::vector<std::string>&)> onSent,
              std::function<void()> onCancelled) override
    {
        shown = request;
        sent = std::move(onSent);
        cancelled = std::move(onCancelled);
    }

    providers::social::AppRequest shown;
    std::function<void(const std::vector<std::string>&)> sent;
    std::function<void()> cancelled;
};

/// Buys, or cancels when told to.
struct Dialog : providers::store::PurchaseDialog {
    void confirm(const std::string&, std::function<void()> onBuy, std::function<void()> onCancel) override
    {
        cancel ? onCancel() : onBuy();
    }

    bool cancel = false;
};

struct Sandbox : LiveServer {
    explicit Sandbox(bool sandbox = true) { startServer(options(sandbox)); }

    /// "in", "cancelled" or the failure's text.
    std::string logIn(NativeLogin& login)
    {
        std::optional<std::string> outcome;
        login.authenticate({"email"}, {"publish_actions"},
                           {.onLoggedIn = [&] { outcome = "in"; },
                            .onCancelled = [&] { outcome = "cancelled"; },
                            .onFailed = [&](const std::string& error) { outcome = error; }});
        waitUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    /// Logs in as the account and sends the graph's host to the stand-in; gives the access token.
    std::string graphTokenOf(const std::string& account)
    {
        m_chooser->pick = account;
        NativeLogin login(m_url, m_chooser);
        if (logIn(login) != "in")
            throw std::runtime_error("the stand-in refused the login as " + account);
        GraphClient::routeToSandbox(m_url);
        return login.accessToken();
    }

    Value graph(GraphClient& client, const std::string& path, GraphClient::Method method = GraphClient::Method::Get,
                runtime::TextPairs parameters = {})
    {
        return await<Value>(
            [&](auto onDone, auto onError) { client.request(path, method, std::move(parameters), onDone, onError); });
    }

    runtime::Response fetch(const std::string& url)
    {
        std::optional<runtime::Response> response;
        runtime::fetch(url, [&](const runtime::Response& answer) { response = answer; });
        waitUntil([&] { return response.has_value(); });
        return *response;
    }

    StoreBilling::Purchases buy(StoreBilling& store, const std::string& product)
    {
        return await<StoreBilling::Purchases>(
            [&](auto onDone, auto onError) { store.purchase(product, onDone, onError); });
    }

    std::unique_ptr<StoreBilling> startedStore()
    {
        auto store = std::make_unique<StoreBilling>(m_url, m_dialog);
        bool ready = false;
        store->start(
            "key", [&] { ready = true; }, nullptr);
        waitUntil([&] { return ready; });
        return store;
    }

    static protocol::Pairs proof(const StoreBilling::Purchase& purchase)
    {
        return {{"inapp_signed_data", R"({"orders":[)" + purchase.receipt + "]}"},
                {"inapp_signature", purchase.signature}};
    }

    std::string pay(Client& client, const StoreBilling::Purchase& purchase)
    {
        std::optional<std::string> error;
        client.useBuyInfo(
            "googleplayv2", proof(purchase), [&] { error = ""; }, [&](const std::string& text) { error = text; });
        waitUntil([&] { return error.has_value(); });
        return *error;
    }

    std::shared_ptr<Chooser> m_chooser = std::make_shared<Chooser>();
    std::shared_ptr<Dialog> m_dialog = std::make_shared<Dialog>();
};

struct NoSandbox : Sandbox {
    NoSandbox() : Sandbox(false) {}
};

TEST_F(Sandbox, ASocialLoginIsKeptAcrossRunsAndChecksItsToken)
{
    NativeLogin login(m_url, m_chooser);
    EXPECT_EQ(logIn(login), "cancelled");
    EXPECT_EQ(m_chooser->offered.size(), 12u);
    m_chooser->pick = "100001";
    EXPECT_EQ(logIn(login), "in");
    EXPECT_TRUE(NativeLogin(m_url, nullptr).isLoggedIn());

    Client client(m_url);
    EXPECT_EQ(await<std::string>([&](auto onDone, auto onError) {
                  client.connectSocial("plumaroo", login.accessToken(), "", {"version:1.2.0", "platform:android"},
                                       onDone, onError);
              }),
              "100001");
    const auto me = await<std::optional<Client::Fields>>(
        [&](auto onDone, auto onError) { client.loadMyPlayerObject(onDone, onError); });
    ASSERT_TRUE(me);
    EXPECT_EQ(std::get<std::string>(me->at("Gender")), "female");

    const auto token = login.accessToken();
    bool loggedOut = false;
    login.logout([&] { loggedOut = true; });
    EXPECT_FALSE(login.isLoggedIn());
    waitUntil([&] { return loggedOut; });
    Client late(m_url);
    EXPECT_THAT(refusal([&](auto onDone, auto onError) { late.connectSocial("plumaroo", token, onDone, onError); }),
                HasSubstr("does not know this access token"));
}

TEST_F(Sandbox, TheGraphAnswersProfilesFriendsPostsAndPictures)
{
    const auto token = graphTokenOf("100001");
    const auto shared = std::make_shared<GraphClient>();
    auto& client = *shared;
    EXPECT_THAT(refusal([&](auto onDone, auto onError) {
                    client.request("/me", GraphClient::Method::Get, {}, onDone, onError);
                }),
                HasSubstr("no access token"));
    client.init(token, "app");

    const auto me = graph(client, "/me", GraphClient::Method::Get, {{"fields", "name,first_name,picture"}});
    EXPECT_EQ(me["id"].toText(), "100001");
    EXPECT_EQ(me["first_name"].toText(), "Mia");
    EXPECT_EQ(me["name"].toText(), "Mia Thornbury");
    EXPECT_TRUE(me["picture"].isText());

    const auto friends = graph(client, "/me/friends", GraphClient::Method::Get,
                               {{"fields", "id,name,third_party_id,installed,first_name,picture"}})["data"]
                             .list();
    ASSERT_EQ(friends.size(), 9u);
    const auto players = std::ranges::count_if(friends, [](const Value& entry) { return entry["installed"].toBool(); });
    EXPECT_EQ(players, 6);

    graph(client, "/me/scores", GraphClient::Method::Post, {{"score", "120"}});
    Feeds feeds(std::make_shared<FeedDialog>(), shared);
    feeds.publish({.name = "I drew a cat", .link = "https://plumaroo.test/"});
    feeds.publish({.name = "Cancelled"});
    graph(client, "/me/plumaroo:reach", GraphClient::Method::Post, {{"level", "/actions/levels/level7.html"}});
    // The feed's post travels beside the others, so it may come in last.
    std::map<std::string, Value> posts;
    const auto postsUrl = m_url + std::string(protocol::sandbox::POSTS_PATH) + "?account=100001";
    for (int turn = 0; turn < 100 && posts.size() < 3; ++turn) {
        const auto answer = Value::fromJson(fetch(postsUrl).body);
        ASSERT_TRUE(answer);
        for (const auto& post : (*answer)["data"].list())
            posts[post["path"].toText()] = post["parameters"];
    }
    std::vector<std::string> paths;
    paths.reserve(posts.size());
    for (const auto& [path, parameters] : posts)
        paths.push_back(path);
    EXPECT_THAT(paths, testing::ElementsAre("/me/feed", "/me/plumaroo:reach", "/me/scores"));
    EXPECT_EQ(posts["/me/scores"].toJson(), R"({"score":"120"})");
    EXPECT_EQ(posts["/me/feed"]["name"].toText(), "I drew a cat");
    EXPECT_EQ(posts["/me/feed"]["actions"].toText(), R"({"link":"","name":""})");

    const auto host = GraphClient::host();
    for (const auto& url : {"https://" + host + "/100001/picture/?type=square&return_ssl_resources=1",
                            "http://" + host + "/100007/picture?type=square", "http://" + host + "/100002/picture"})
        EXPECT_TRUE(fetch(url).body.starts_with("\x89PNG")) << url;
    const auto profile = Value::fromJson(fetch("https://" + host + "/100003").body);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->toJson(), R"({"first_name":"Ava","id":"100003"})");
    EXPECT_EQ(fetch("https://" + host + "/999/picture").status, 404);
    runtime::routeHost(host, "");
}

TEST_F(Sandbox, AnAppRequestReachesFriendsWithItsDataAndOpensTheGameOnIt)
{
    const auto graph = std::make_shared<GraphClient>();
    graph->init(graphTokenOf("100001"), "app");
    const auto dialog = std::make_shared<RequestDialog>();
    AppRequests requests(dialog, graph);
    std::vector<std::string> answers;
    const auto handlers = [&]() -> AppRequests::Handlers {
        return {.onFinished = [&](const Value& data) { answers.push_back(data.toJson()); },
                .onCancelled = [&] { answers.emplace_back("cancelled"); },
                .onFailed = [&](const std::string& error) { answers.push_back(error); }};
    };
    const auto requestsOf = [&](const std::string& account) {
        return (*Value::fromJson(
            fetch(m_url + std::string(protocol::sandbox::REQUESTS_PATH) + "?account=" + account).body))["data"]
            .list();
    };

    // Lena (100011) is no friend of Mia's; an id with "&" in it stays whole.
    requests.show("Come join us", "Come play", "redirectRoomID=a%26b&redirectGameRoomID=2", "[100002,100011,100007]",
                  handlers());
    EXPECT_THAT(dialog->shown.recipients, testing::ElementsAre("100002", "100011", "100007"));
    dialog->sent(dialog->shown.recipients);
    dialog->cancelled();
    waitUntil([&] { return !answers.empty(); });
    ASSERT_TRUE(answers.at(0).starts_with("{")) << answers.at(0);
    const auto sent = *Value::fromJson(answers.at(0));
    const auto id = sent["request"].toText();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(sent.toJson(),
              Value(runtime::Record{{"request", id}, {"to[0]", "100002"}, {"to[1]", "100007"}}).toJson());

    const auto leos = requestsOf("100002");
    ASSERT_EQ(leos.size(), 1u);
    EXPECT_EQ(leos[0]["id"].toText(), id);
    EXPECT_EQ(leos[0]["from"].toText(), "100001");
    EXPECT_EQ(leos[0]["message"].toText(), "Come join us");
    const auto& launch = leos[0]["launch"];
    EXPECT_EQ(launch["http_referer"].toText(), std::string(protocol::sandbox::GAME_PAGE) + "?request_ids=" + id);
    EXPECT_EQ(launch["querystring_redirectRoomID"].toText(), "a&b");
    EXPECT_EQ(launch["querystring_redirectGameRoomID"].toText(), "2");
    EXPECT_THAT(requestsOf("100011"), testing::IsEmpty());

    // A dialog left open by an earlier request answers nobody.
    auto stale = dialog->cancelled;
    requests.show("A gift", "Gift", "", "", handlers());
    stale();
    dialog->sent({});
    waitUntil([&] { return answers.size() > 1; });
    const auto second = *Value::fromJson(answers.at(1));
    EXPECT_NE(second["request"].toText(), id);
    EXPECT_EQ(second.record().size(), 1u) << "a request that names nobody goes to nobody";
    EXPECT_EQ(requestsOf("100002").size(), 1u);
    runtime::routeHost(GraphClient::host(), "");
}

TEST_F(Sandbox, APurchasePaysOnceAndThePackCanBeBoughtAgain)
{
    const auto ann = guest(ANN);
    const auto bob = guest(BOB);
    auto store = startedStore();
    const auto first = buy(*store, GOLD);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0].receipt, HasSubstr(GOLD));

    EXPECT_EQ(pay(*ann, first[0]), "");
    EXPECT_EQ(pay(*ann, first[0]), "The order has been used already");
    EXPECT_EQ(pay(*bob, first[0]), "The order has been used already");
    EXPECT_EQ(pay(*bob, buy(*store, GOLD)[0]), "");

    m_dialog->cancel = true;
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { store->purchase(GOLD, onDone, onError); }),
              "The purchase was cancelled");
    m_dialog->cancel = false;
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { store->purchase("net.plumaroo.game.coins1", onDone, onError); }),
              "The store does not sell this product");
}

TEST_F(Sandbox, WhatWasAcknowledgedOutlivesARestart)
{
    auto store = startedStore();
    const auto bought = buy(*store, GOLD)[0];
    const auto seenAs = [&] {
        m_heard.clear();
        const auto bob = guest(BOB);
        const auto ann = guest(ANN);
        const auto bobInRoom = join(*bob, "hall", "Echo");
        const auto annInRoom = join(*ann, "hall", "Echo");
        waitUntil([&] { return m_heard.size() == 3; });
        // Each connection hears its own lines in order, but the two connections may be heard in either order.
        std::ranges::sort(m_heard);
        return fmt::format("{}", fmt::join(m_heard, "\n"));
    };
    const auto before = seenAs();
    EXPECT_EQ(pay(*guest(ANN), bought), "");

    EXPECT_THROW(Server{options()}, std::runtime_error) << "a second server took the same data folder";
    stopServer();
    startServer();
    EXPECT_EQ(seenAs(), before);
    EXPECT_EQ(pay(*guest(BOB), bought), "The order has been used already");
}

TEST_F(NoSandbox, SocialLoginAndBuyingFailCleanly)
{
    NativeLogin login(m_url, m_chooser);
    EXPECT_THAT(logIn(login), HasSubstr("without the stand-in social network"));
    Client client(m_url);
    EXPECT_EQ(refusal([&](auto onDone, auto onError) { client.connectSocial("plumaroo", "token", onDone, onError); }),
              "Social login is not available on this server");

    auto store = startedStore();
    EXPECT_THAT(refusal([&](auto onDone, auto onError) { store->purchase(GOLD, onDone, onError); }),
                HasSubstr("without the stand-in"));
    EXPECT_EQ(pay(*guest(ANN), {R"({"orderId":"1"})", "00"}), "Buying is not available on this server");
}

} // namespace
} // namespace server
