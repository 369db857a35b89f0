/*
 * Runs a server inside the test's own process, on a second thread, and turns the client library's
 * callback calls into blocking ones. startServer comes first, because it sets the URL that guest
 * connects to; guest returns a logged-in client, and join takes that client into a room. While a
 * test waits, the handlers that listen adds write what the rooms send into m_heard, which the test
 * then compares. EchoRoom is the room type on the server's side, registered under two names.
 */
#pragma once

#include "providers/backend/BackendClient.h"
#include "providers/backend/RoomConnection.h"
#include "server/host/RoomRegistry.h"
#include "server/host/Server.h"
#include "support/TemporaryProfile.h"

#include <future>
#include <thread>

namespace server {

/// A room that tells its members who joined, relays "say" to all and "all" to the others, and can fail or kick.
class EchoRoom : public Room {
public:
    using Room::Room;

    static constexpr std::size_t SEATS = 2;

    static void addTo(RoomRegistry& registry)
    {
        const auto make = [](Room::Setup setup) { return std::make_unique<EchoRoom>(std::move(setup)); };
        registry.addType("Echo", {.make = make});
        registry.addType("Lounge", {.make = make, .isPrivate = true});
    }

protected:
    void admit(const Member& /*candidate*/) override
    {
        // With one member listed the candidate gets in; with two, 2 >= 2 refuses it.
        if (members().size() >= SEATS)
            throw Refusal("The room is full");
    }

    void onJoin(const Member& joined) override
    {
        // Members are told apart by address, so the joiner gets its own loginId only if joined
        // refers to the element inside members(); for the others the message carries its player
        // value. A joiner without a "name" is announced with an empty one.
        for (const auto& member : members())
            send(member, protocol::Message("joined", &member == &joined ? joined.loginId : joined.player,
                                           joined.joinData.contains("name") ? joined.joinData.at("name") : ""));
    }

    void onMessage(const Member& from, const protocol::Message& message) override
    {
        if (message.type() == "fail")
            throw std::runtime_error("the room broke on purpose");
        if (message.type() != "kick")
            return broadcast(message, message.type() == "all" ? &from : nullptr);
        // The message goes out before the disconnect, while the member still has a connection to
        // hear it on.
        send(from, protocol::Message("kick"));
        disconnect(from);
    }
};

/// A test with a real server on loopback, run on a thread of its own, and the real client library.
class LiveServer : public support::TemporaryProfile, public runtime::Object {
protected:
    using Client = providers::BackendClient;
    using Connection = std::shared_ptr<providers::RoomConnection>;

    ~LiveServer() override { stopServer(); }

    Server::Options options(bool sandbox = true) const
    {
        // Port 0 lets the system pick a free port, so the real one is known only from the running
        // server's url().
        return {.port = 0, .dataFolder = m_folder + "/data", .sandbox = sandbox};
    }

    void startServer(Server::Options given)
    {
        // A second start needs stopServer first: assigning to a std::thread that is still joinable
        // ends the program.
        m_server = std::make_unique<Server>(std::move(given),
                                            [](RoomRegistry& registry, RoomServices&) { EchoRoom::addTo(registry); });
        std::promise<void> ready;
        auto readyNow = ready.get_future();
        m_thread = std::thread([this, &ready] { m_server->run(false, [&ready] { ready.set_value(); }); });
        // Blocks until run has called back, since ready is a local that the thread refers to and
        // the URL is read next.
        readyNow.wait();
        m_url = m_server->url();
    }

    void startServer() { startServer(options()); }

    void stopServer()
    {
        // Makes a second call do nothing, as when a test stops the server itself and the
        // destructor follows.
        if (!m_server)
            return;
        m_server->stop();
        // The thread is inside m_server->run, so it has to end before the server is destroyed.
        m_thread.join();
        m_server.reset();
    }

    /// Fails the test on an error.
    template <class Result, class Call>
    Result await(Call call)
    {
        std::optional<Result> result;
        std::optional<std::string> error;
        call([&](Result answered) { result = std::move(answered); }, [&](const std::string& text) { error = text; });
        waitUntil([&] { return result || error; });
        if (error)
            throw std::runtime_error("refused: " + *error);
        return std::move(*result);
    }

    /// The error text of a call that must fail.
    template <class Call>
    std::string refusal(Call call)
    {
        std::optional<std::string> error;
        bool succeeded = false;
        // Takes success callbacks with any number of arguments, including none.
        call([&](auto&&...) { succeeded = true; }, [&](const std::string& text) { error = text; });
        waitUntil([&] { return succeeded || error; });
        return error.value_or("(it succeeded)");
    }

    std::unique_ptr<Client> guest(const std::string& deviceId)
    {
        auto client = std::make_unique<Client>(m_url);
        await<std::string>(
            [&](auto onDone, auto onError) { client->connectGuest("plumaroo", deviceId, onDone, onError); });
        return client;
    }

    Connection join(Client& client, const std::string& id, const std::string& type, const protocol::Pairs& data = {},
                    const protocol::Pairs& joinData = {})
    {
        return await<Connection>([&](auto onDone, auto onError) {
            client.createJoinRoom(
                id, type, true, data, joinData,
                [this, onDone](Connection room) {
                    // Handlers added now hear the room's first message.
                    listen(*room);
                    onDone(room);
                },
                onError);
        });
    }

    /// Every message that reaches one of the joined rooms, as "type value|value".
    void listen(providers::RoomConnection& room)
    {
        for (const char* type : {"joined", "say", "kick", "all"})
            room.addMessageHandler(type, {this, [this, &room](const protocol::Message& message) {
                                              std::string line = room.roomId() + " " + message.type();
                                              // A "say" with the values hi and you in room r1
                                              // becomes "r1 say hi|you"; without values it is "r1
                                              // say".
                                              for (std::size_t at = 0; at < message.size(); ++at)
                                                  line += (at == 0 ? " " : "|") + message.getString(at);
                                              m_heard.push_back(line);
                                          }});
        room.addDisconnectHandler({this, [this, &room] { m_heard.push_back(room.roomId() + " ended"); }});
    }

    std::string m_url;
    // Shared by the joined rooms in order of arrival; the room id that starts a line tells them
    // apart.
    std::vector<std::string> m_heard;
    std::unique_ptr<Server> m_server;
    std::thread m_thread;
};

} // namespace server
