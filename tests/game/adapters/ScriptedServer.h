/*
 * Decodes the frames a client sends, records them and posts a matching answer through the
 * scheduler, so a test decides when answers arrive by calling settle. Each connection gets an
 * index into the socket list, and logins and room memberships are kept by that index. Tests
 * prepare stored objects, listings and failing kinds beforehand and read the recorded frames and
 * proofs afterwards. The callbacks given to clients and the scheduler refer back to this object,
 * so it has to outlive their use.
 */
#pragma once

#include "providers/backend/BackendClient.h"
#include "runtime/core/Scheduler.h"

#include <set>

namespace adapters {

/// Plays the game server's part for a client: logins, rooms, player objects and the vault, each answered later.
class ScriptedServer {
public:
    using Frame = protocol::Frame;
    using FrameKind = protocol::FrameKind;

    std::shared_ptr<providers::BackendClient> client()
    {
        return std::make_shared<providers::BackendClient>([this](runtime::WebSocket::Handlers handlers) {
            const auto socket = m_sockets.size();
            m_sockets.push_back(std::move(handlers));
            // The sender is only returned after this line, so opening at once would tell the
            // client it is connected before it can send.
            runtime::Scheduler::instance().after(0, [this, socket] { m_sockets[socket].onOpen(); });
            return [this, socket](std::string_view bytes) { onFrame(socket, *protocol::decode(bytes)); };
        });
    }

    /// Runs whatever is due now, answers included.
    static void settle() { runtime::Scheduler::instance().advance(0); }

    /// Sends a room message to every client in the room.
    void say(const std::string& roomId, const protocol::Message& message)
    {
        // An unknown room id yields an empty member list, and nothing is sent.
        for (const auto& [socket, channel] : m_members[roomId])
            answer(socket, {.channel = channel, .message = message});
    }

    /// Ends the room as a kick would.
    void close(const std::string& roomId)
    {
        for (const auto& [socket, channel] : m_members[roomId])
            answer(socket, {.kind = FrameKind::Leave, .channel = channel});
        // Forgets the members after telling them, so a later message to this room reaches none of
        // them.
        m_members.erase(roomId);
    }

    std::vector<Frame> m_received;
    std::vector<std::string> m_vaultProofs;
    std::map<std::string, std::map<std::string, protocol::Value>> m_playerObjects;
    // Maps a token to the social id. The user's stored object is kept under that id with "fb" in
    // front: token-ann logs in as fb1001.
    std::map<std::string, std::string> m_socialTokens{{"token-ann", "1001"}};
    /// Request kinds that fail with "refused".
    std::set<FrameKind> m_failing;
    std::vector<protocol::RoomInfo> m_listing;

private:
    // Takes the frame by value, since it is encoded and delivered after the caller has returned.
    // The zero delay keeps an answer from arriving inside the call that sent the request.
    void answer(std::size_t socket, Frame frame)
    {
        runtime::Scheduler::instance().after(
            0, [this, socket, frame = std::move(frame)] { m_sockets[socket].onMessage(protocol::encode(frame)); });
    }

    void onFrame(std::size_t socket, Frame frame)
    {
        // Recorded before the failure check, so refused requests are visible to tests as well.
        m_received.push_back(frame);
        if (m_failing.contains(frame.kind))
            return answer(socket, {.kind = FrameKind::Failed, .request = frame.request, .text = "refused"});
        // The request number is copied back so that the client can match the answer to its
        // request.
        Frame done{.kind = FrameKind::Done, .request = frame.request};
        switch (frame.kind) {
        case FrameKind::GuestLogin:
            m_users[socket] = frame.text;
            // Adds an empty object for a new user but leaves one prepared by the test untouched.
            m_playerObjects.try_emplace(frame.text);
            done.id = frame.text;
            break;
        case FrameKind::SocialLogin:
            if (!m_socialTokens.contains(frame.text))
                return answer(socket, {.kind = FrameKind::Failed, .request = frame.request, .text = "bad token"});
            m_users[socket] = "fb" + m_socialTokens[frame.text];
            m_playerObjects.try_emplace(m_users[socket]);
            done.id = m_socialTokens[frame.text];
            break;
        case FrameKind::JoinRoom:
        case FrameKind::CreateJoinRoom:
            // A request without an id gets the next number, room1, room2 and so on; a given id is
            // used as it is and does not move the counter.
            done.id = frame.id.empty() ? "room" + std::to_string(++m_lastRoom) : frame.id;
            // Each join gets a fresh channel, so two joins of one room over the same socket stay
            // distinct.
            done.channel = ++m_lastChannel;
            m_members[done.id].emplace_back(socket, done.channel);
            break;
        case FrameKind::CreateRoom:
            done.id = frame.id.empty() ? "room" + std::to_string(++m_lastRoom) : frame.id;
            break;
        case FrameKind::ListRooms:
            done.rooms = m_listing;
            break;
        case FrameKind::LoadMyObject:
            done.record = m_playerObjects[m_users[socket]];
            break;
        case FrameKind::LoadObject:
            // Asking first avoids creating an entry for an unknown id; the answer then goes out
            // without a record having been set.
            if (m_playerObjects.contains(frame.id))
                done.record = m_playerObjects[frame.id];
            break;
        case FrameKind::UseBuyInfo:
            m_vaultProofs.push_back(frame.data["inapp_signed_data"]);
            break;
        case FrameKind::RoomMessage:
            // The server applies a proved purchase and says so.
            if (frame.message.type() == "checkAndroidPurchases")
                answer(socket, {.channel = frame.channel, .message = frame.message});
            // Room messages have no request to complete, so the function returns before the final
            // answer; the others are only recorded.
            return;
        default:
            return;
        }
        answer(socket, std::move(done));
    }

    std::vector<runtime::WebSocket::Handlers> m_sockets;
    std::map<std::size_t, std::string> m_users;
    // Room id to the members' pairs of socket index and channel, which is what say and close need
    // to address each of them.
    std::map<std::string, std::vector<std::pair<std::size_t, std::uint32_t>>> m_members;
    std::uint32_t m_lastChannel = 0;
    int m_lastRoom = 0;
};

} // namespace adapters
