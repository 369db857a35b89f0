#pragma once

#include "server/host/Room.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace server {

/// A kind of room that clients can ask for.
struct RoomType {
    std::function<std::unique_ptr<Room>(Room::Setup)> make;
    /// Each room is its creator's alone.
    bool isPrivate = false;
    /// Runs before each room's own admit, and likewise refuses by throwing a Refusal.
    std::function<void(const Member&)> admit = nullptr;
};

/// Every room of the server: creates, lists and ends them, and keeps one room's failure from the others.
class RoomRegistry {
public:
    explicit RoomRegistry(Scheduler& scheduler) : m_scheduler(scheduler) {}

    void addType(const std::string& name, RoomType type) { m_types[name] = std::move(type); }
    Scheduler& scheduler() { return m_scheduler; }

    Room* find(const std::string& id) const;
    bool isOpen(std::uint32_t channel) const { return m_rooms.contains(channel); }
    /// Makes the room that the request describes; it ends if nobody joins soon.
    Room& create(const protocol::Frame& request, const std::string& creator);
    /// Sends the request's answer itself, so that it precedes the room's first message.
    void join(Room& room, Member member, std::uint32_t request);
    /// Oldest first.
    std::vector<protocol::RoomInfo> list(const protocol::Frame& request) const;
    /// The same, encoded for protocol::encodeListing. Players in the lobby ask for the same list again and again, so
    /// it is kept until a room is made, joined, left or ended.
    const std::string& encodedList(const protocol::Frame& request) const;

    void deliver(std::uint32_t channel, const Link& from, const protocol::Message& message);
    void leave(std::uint32_t channel, const Link& link);
    const Member* findMember(std::uint32_t channel, const Link& link) const;

    /// Runs a room's code; an exception ends that room.
    void guard(std::uint32_t channel, const std::function<void()>& work);
    void expel(std::uint32_t channel, int memberId) { m_expelled.emplace_back(channel, memberId); }
    /// Puts every connection of the player out of every room, once the running handler is over.
    void expelPlayer(const std::string& player);

private:
    struct Entry {
        std::unique_ptr<Room> room;
        std::string owner;
        Timer expiry;
    };
    /// A room type and one pair of room data, or an empty pair for all rooms of the type.
    using ListKey = std::tuple<std::string, std::string, std::string>;
    /// What a listing asks for: type, room data, offset and limit.
    using ListRequest = std::tuple<std::string, protocol::Pairs, std::uint32_t, std::uint32_t>;

    static std::vector<ListKey> listKeys(const Room& room);
    static const Member* memberOf(const Room& room, const Link& link);
    /// As guard does, without wrapping the work in a function object: every message of every room comes this way.
    template <class Work>
    void run(std::uint32_t channel, Work&& work);
    template <class Work>
    void contain(std::uint32_t channel, Work&& work);
    void settle();
    void remove(Room& room, int memberId);
    void end(std::uint32_t channel);

    Scheduler& m_scheduler;
    std::map<std::string, RoomType> m_types;
    std::unordered_map<std::uint32_t, Entry> m_rooms;
    std::unordered_map<std::string, Room*> m_byId;
    std::map<ListKey, std::set<std::uint32_t>> m_listed;
    mutable std::map<ListRequest, std::string> m_listings;
    std::deque<std::pair<std::uint32_t, int>> m_expelled;
    std::uint32_t m_lastChannel = 0;
};

} // namespace server
