#pragma once

#include "protocol/Frames.h"
#include "server/host/Link.h"
#include "server/host/Scheduler.h"

#include <list>
#include <span>

namespace server {

class RoomRegistry;

/// Thrown to answer a request with an error text for the client.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One client's presence in a room.
struct Member {
    /// First, with the id, where a search of the members by link reads only the first line of each.
    Link& link;
    /// From 1, never reused within the room.
    int id;
    /// Who the connection logged in as: "fb" and a social id, or a guest's opaque id.
    std::string player;
    /// The id as the client knows it. A guest's is its password: send it to this member alone.
    std::string loginId;
    protocol::Pairs joinData;
};

/// The base of every room type; it lives until its last member leaves or one of its handlers throws.
class Room {
public:
    /// What the host hands to a new room. A constructor may throw a Refusal.
    struct Setup {
        RoomRegistry& registry;
        std::uint32_t channel;
        std::string id;
        std::string type;
        protocol::Pairs data;
    };

    explicit Room(Setup setup) : m_setup(std::move(setup)) {}
    virtual ~Room() = default;

    const std::string& id() const { return m_setup.id; }
    const std::string& type() const { return m_setup.type; }
    const protocol::Pairs& data() const { return m_setup.data; }
    std::uint32_t channel() const { return m_setup.channel; }
    const std::list<Member>& members() const { return m_members; }

    void send(const Member& member, const protocol::Message& message) const;
    void broadcast(const protocol::Message& message, const Member* except = nullptr) const;
    /// To each of these members' links, encoded once.
    void broadcastTo(const protocol::Message& message, std::span<Link* const> to) const;
    /// Puts the member out once the running handler is over; onLeave follows.
    void disconnect(const Member& member);

    Seconds now() const;
    [[nodiscard]] Timer after(Seconds delay, std::function<void()> call);

protected:
    /// Throws a Refusal to fail the join. The candidate cannot be sent to yet.
    virtual void admit(const Member& /*candidate*/) {}
    virtual void onJoin(const Member&) {}
    virtual void onMessage(const Member&, const protocol::Message&) {}
    /// The member is already out of members().
    virtual void onLeave(const Member&) {}

private:
    friend class RoomRegistry;

    Packet pack(const protocol::Message& message) const;

    Setup m_setup;
    std::list<Member> m_members;
    int m_lastMemberId = 0;
};

} // namespace server
