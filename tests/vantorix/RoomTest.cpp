#include "runtime/core/Errors.h"
#include "support/LoopbackRoom.h"
#include "vantorix/multiplayer/RoomsManager.h"

#include <gmock/gmock.h>

namespace vantorix::testing {
namespace {

using ::testing::ElementsAre;

struct Listener : runtime::Object {
    void onTurn(const MultiplayerMessage& message) { seen.push_back("turn " + message.getString(0)); }
    void onTurnToo() { seen.push_back("turn too"); }
    void onGone() { seen.push_back("gone"); }
    std::vector<std::string> seen;
};

TEST(RoomTest, HandlersRunInOrderForTheirTypeOnlyAndStopAtDisconnect)
{
    const auto room = std::make_shared<support::LoopbackRoom>();
    Listener listener;
    room->addMessageHandler("turn", &listener, &Listener::onTurn);
    room->addMessageHandler("turn", &listener, &Listener::onTurnToo);
    room->addDisconnectHandler(&listener, &Listener::onGone);

    room->receive("turn", "bea");
    room->receive("chat", "hi");
    room->removeMessageHandler("turn", &listener, &Listener::onTurnToo);
    room->removeMessageHandler("turn", &listener, &Listener::onGone);
    room->receive("turn", "ana");
    room->drop();
    EXPECT_THAT(listener.seen, ElementsAre("turn bea", "turn too", "turn ana", "gone"));
}

TEST(RoomTest, SentValuesKeepTheirKinds)
{
    const auto room = std::make_shared<support::LoopbackRoom>();
    room->send("lineDraw", 3, 0.5, true, std::uint32_t{7}, "pen", runtime::Bytes{});
    const auto& values = room->sent.at(0).values();
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(values[0]));
    EXPECT_TRUE(std::holds_alternative<double>(values[1]));
    EXPECT_TRUE(std::holds_alternative<bool>(values[2]));
    EXPECT_TRUE(std::holds_alternative<std::uint32_t>(values[3]));
    EXPECT_TRUE(std::holds_alternative<std::string>(values[4]));
    EXPECT_TRUE(std::holds_alternative<runtime::Bytes>(values[5]));

    const auto message = room->createMessage("chooseWord", 2);
    message->add("easy");
    room->sendMessage(*message);
    EXPECT_EQ(room->sent.at(1).getString(1), "easy");
    room->disconnect();
    EXPECT_EQ(room->createMessage("late"), nullptr);
}

TEST(RoomTest, ARequestRecordIsNoConnection)
{
    const auto request = std::make_shared<Room>("", "Zolvane9", runtime::Record{{"roomId", 3}});
    EXPECT_EQ(request->onlineUsers(), 0);
    EXPECT_TRUE(request->visible());
    Listener listener;
    EXPECT_THROW(request->addMessageHandler("turn", &listener, &Listener::onTurn), std::logic_error);
    EXPECT_THROW(request->send("turn"), std::logic_error);
}

TEST(RoomsManagerTest, ADestroyedManagerIsDisposedAndLeavesItsRoom)
{
    struct Manager : RoomsManager {
        void joinRoom(const std::shared_ptr<Room>&, RoomCallback onOk, ErrorCallback) override
        {
            m_onOk = std::move(onOk);
            m_lastLoadedRoom = std::make_shared<support::LoopbackRoom>();
        }
        void answer()
        {
            if (m_onOk)
                m_onOk(m_lastLoadedRoom);
        }
    };
    Manager manager;
    bool joined = false;
    manager.joinRoom(std::make_shared<Room>("r", "ServiceRoom9"), [&](const auto&) { joined = true; }, {});
    const auto room = manager.lastLoadedRoom();
    manager.destroy();
    manager.answer();
    EXPECT_TRUE(manager.disposed());
    EXPECT_FALSE(joined);
    EXPECT_FALSE(room->connected());
    RoomsManager().destroy();
}

} // namespace
} // namespace vantorix::testing
