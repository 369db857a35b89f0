/*
 * Checks how stored player objects are loaded and how their save commands are committed, against a
 * scripted server or one that stays silent. A factory bound to a client makes the objects and
 * commands; a load goes out through that client, while a commit needs a room connection set on the
 * object. The last test covers lifetime: objects must not keep the client alive, and a load must
 * still answer when the client is gone.
 */
#include "ScriptedServer.h"
#include "game/resources/persistence/playerio/PIOMPersistenceCommand.h"
#include "game/resources/persistence/playerio/PIOMPersistenceFactory.h"
#include "game/resources/persistence/playerio/PIOMPersistenceObject.h"
#include "providers/backend/RoomConnection.h"
#include "support/TemporaryProfile.h"

namespace game {
namespace {

using adapters::ScriptedServer;

struct Persistence : support::TemporaryProfile {
    Persistence() { m_client->connectGuest("game", "device", nullptr, nullptr); }

    // Expects exactly one answer per load, and returns null both for a missing object and when no
    // answer came; the count tells the two apart.
    std::shared_ptr<vantorix::PersistenceObject> load(const std::shared_ptr<vantorix::PersistenceObject>& object)
    {
        std::shared_ptr<vantorix::PersistenceObject> answer;
        int answers = 0;
        object->load([&](const auto& loaded) {
            answer = loaded;
            ++answers;
        });
        ScriptedServer::settle();
        EXPECT_EQ(answers, 1);
        return answer;
    }

    ScriptedServer m_server;
    std::shared_ptr<providers::BackendClient> m_client = m_server.client();
    PIOMPersistenceFactory m_factory{m_client};
};

TEST_F(Persistence, ObjectsLoadByTableAndKeyAndAMissingOneAnswersNull)
{
    // The stored Avatar of 0 is there to show that a zero reads back as null, while the text in
    // Name comes through unchanged.
    m_server.m_playerObjects["fb1002"] = {{"Name", std::string("Bo")}, {"Avatar", 0}};
    // An empty table name falls back to PlayerObjects.
    const auto found = load(m_factory.createObject("", "fb1002"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->table(), "PlayerObjects");
    EXPECT_EQ(found->getData("Name").toText(), "Bo");
    EXPECT_TRUE(found->getData("Avatar").isNull());
    EXPECT_EQ(load(m_factory.createPlayerObject("fb404")), nullptr);
}

TEST_F(Persistence, CommandsCommitAsOneTextAndOnlyOverAConnection)
{
    const auto object = m_factory.createPlayerObject("fb1");
    object->addSaveCommand(m_factory.createCommand("a", 1));
    object->addSaveCommand(m_factory.createCommand("b", "x"));
    EXPECT_EQ(dynamic_cast<const PIOMPersistenceCommand&>(*m_factory.createCommand("a", 1)).serialize(), "a[SEPI]1");
    // Lets the guest login go out first, so that the count taken next can only grow through the
    // commit.
    ScriptedServer::settle();
    const auto sentBefore = m_server.m_received.size();
    object->commitCommands(nullptr);
    ScriptedServer::settle();
    EXPECT_EQ(m_server.m_received.size(), sentBefore);

    std::shared_ptr<providers::RoomConnection> connection;
    m_client->joinRoom(
        "r", {}, [&](auto joined) { connection = joined; }, nullptr);
    ScriptedServer::settle();
    // The commit without a connection sent nothing and kept both commands, so the same object can
    // send them once it has one.
    dynamic_cast<PIOMPersistenceObject&>(*object).setConnectionObject(connection);
    object->commitCommands(nullptr);
    ScriptedServer::settle();
    // Key and value are joined by [SEPI] and whole commands by [SEPO], in the order they were
    // added.
    EXPECT_EQ(m_server.m_received.back().message, protocol::Message("save", std::string("a[SEPI]1[SEPO]b[SEPI]x")));
}

// A load still waiting when the game ends must not keep its own client, and so itself, alive for good.
TEST(PersistenceLoads, AWaitingLoadLetsGoOfItsClientAndALoadWithoutOneAnswersNullLater)
{
    // Weak pointers watch the client and the waiting object without keeping them alive themselves.
    std::weak_ptr<providers::BackendClient> client;
    std::weak_ptr<vantorix::PersistenceObject> waiting;
    std::shared_ptr<vantorix::PersistenceObject> orphan;
    {
        // A server that never answers.
        const auto silent = std::make_shared<providers::BackendClient>(
            [](const runtime::WebSocket::Handlers&) -> providers::BackendLink::Sender {
                return [](std::string_view) {};
            });
        client = silent;
        PIOMPersistenceFactory factory{silent};
        const auto object = factory.createPlayerObject("fb1");
        waiting = object;
        object->load(nullptr);
        // This object outlives the block, so the client can only expire below if the object does
        // not own it.
        orphan = factory.createPlayerObject("fb2");
    }
    EXPECT_TRUE(client.expired());
    EXPECT_TRUE(waiting.expired());

    int answers = 0;
    // With its client gone the load still answers, with null and through the scheduler, so a
    // caller need not expect its callback to run before load returns.
    orphan->load([&](const auto& loaded) {
        EXPECT_EQ(loaded, nullptr);
        ++answers;
    });
    EXPECT_EQ(answers, 0) << "never inside the call";
    ScriptedServer::settle();
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace game
