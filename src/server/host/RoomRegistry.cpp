/*
 * Keeps the open rooms by channel and runs their handlers so that an exception closes just the
 * room it came from. Joins, messages and departures go through run, which contains the handler and
 * then works off the expulsions queued meanwhile. The id index and the listing index must change
 * together with the rooms, and a change of rooms or members drops the encoded listings.
 */
#include "server/host/RoomRegistry.h"

#include "protocol/Limits.h"
#include "server/host/Crypto.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace server {
namespace {

using protocol::FrameKind;

/// Listings kept at once; a client could ask for ever new ones.
constexpr std::size_t KEPT_LISTINGS = 64;

void tell(const Member& member, const protocol::Frame& frame)
{
    member.link.send(std::make_shared<std::string>(encode(frame)));
}

} // namespace

// Expulsions wait until the work is over, so a handler can put out members, even its own caller,
// while references to them are in use.
template <class Work>
void RoomRegistry::run(std::uint32_t channel, Work&& work)
{
    contain(channel, std::forward<Work>(work));
    settle();
}

template <class Work>
void RoomRegistry::contain(std::uint32_t channel, Work&& work)
{
    // A timer or a queued expulsion can outlast its room; its work is then skipped.
    if (!isOpen(channel))
        return;
    try {
        work();
    } catch (const std::exception& error) {
        spdlog::error("a room failed and is closed: {}", error.what());
        end(channel);
    }
}

std::vector<RoomRegistry::ListKey> RoomRegistry::listKeys(const Room& room)
{
    // A room with two pairs of data gets three keys: the type alone, then the type with each pair.
    // The data stays as created, so end finds the same keys again.
    std::vector<ListKey> keys{{room.type(), "", ""}};
    for (const auto& [name, value] : room.data())
        keys.emplace_back(room.type(), name, value);
    return keys;
}

Room* RoomRegistry::find(const std::string& id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

Room& RoomRegistry::create(const protocol::Frame& request, const std::string& creator)
{
    const auto type = m_types.find(request.type);
    if (type == m_types.end())
        throw Refusal("Unknown room type");
    if (find(request.id))
        throw Refusal("The room already exists");

    const auto channel = ++m_lastChannel;
    const auto id = request.id.empty() ? randomHex(12) : request.id;
    // The room is made first: if its constructor throws, nothing has been registered and just a
    // channel number is used up.
    Entry entry{type->second.make({*this, channel, id, request.type, request.data}),
                type->second.isPrivate ? creator : "",
                m_scheduler.after(protocol::limits::EMPTY_ROOM_TIMEOUT, [this, channel] { end(channel); })};
    auto& room = *m_rooms.emplace(channel, std::move(entry)).first->second.room;
    m_byId[id] = &room;
    m_listings.clear();
    if (request.visible)
        for (const auto& key : listKeys(room))
            m_listed[key].insert(channel);
    return room;
}

void RoomRegistry::join(Room& room, Member member, std::uint32_t request)
{
    auto& entry = m_rooms.at(room.channel());
    if (!entry.owner.empty() && entry.owner != member.player)
        throw Refusal("The room is private");
    if (findMember(room.channel(), member.link))
        throw Refusal("Already in the room");
    // A refusal below still uses up the id: if the first candidate is refused, the next one gets
    // 2.
    member.id = ++room.m_lastMemberId;
    if (const auto type = m_types.find(room.type()); type != m_types.end() && type->second.admit)
        type->second.admit(member);
    room.admit(member);

    // Past both admits the join stands, so the empty room's timeout is cancelled; a refused join
    // leaves it running.
    entry.expiry.reset();
    const auto& joined = room.m_members.emplace_back(std::move(member));
    m_listings.clear();
    tell(joined, {.kind = FrameKind::Done, .request = request, .channel = room.channel(), .id = room.id()});
    // If onJoin throws, the room is gone when this returns, and the references to it and the
    // member dangle.
    run(room.channel(), [&] { room.onJoin(joined); });
}

std::vector<protocol::RoomInfo> RoomRegistry::list(const protocol::Frame& request) const
{
    const auto& wanted = request.data;
    // The index is searched by the first wanted pair alone; the other pairs are checked against
    // each candidate below.
    const auto first = wanted.empty() ? protocol::Pairs::value_type() : *wanted.begin();
    const auto candidates = m_listed.find({request.type, first.first, first.second});
    std::vector<protocol::RoomInfo> rooms;
    if (candidates == m_listed.end())
        return rooms;

    const auto limit = std::min<std::size_t>(request.limit, protocol::limits::LISTED_ROOMS);
    rooms.reserve(std::min(limit, candidates->second.size()));
    std::uint32_t matches = 0;
    for (const auto channel : candidates->second) {
        if (rooms.size() == limit)
            break;
        const auto& room = *m_rooms.at(channel).room;
        // Matches are counted before they are taken: with offset 2 and limit 3, the first two are
        // passed over and the third to fifth returned. Both ranges must be sorted alike for
        // includes.
        if (std::ranges::includes(room.data(), wanted) && ++matches > request.offset)
            rooms.push_back({room.id(), room.type(), room.data(), static_cast<std::uint32_t>(room.members().size())});
    }
    return rooms;
}

const std::string& RoomRegistry::encodedList(const protocol::Frame& request) const
{
    ListRequest key{request.type, request.data, request.offset, request.limit};
    if (const auto kept = m_listings.find(key); kept != m_listings.end())
        return kept->second;
    if (m_listings.size() >= KEPT_LISTINGS)
        m_listings.clear();
    // The reference holds until the listings are next cleared.
    return m_listings.emplace(std::move(key), protocol::encodeRooms(list(request))).first->second;
}

const Member* RoomRegistry::findMember(std::uint32_t channel, const Link& link) const
{
    const auto entry = m_rooms.find(channel);
    return entry == m_rooms.end() ? nullptr : memberOf(*entry->second.room, link);
}

const Member* RoomRegistry::memberOf(const Room& room, const Link& link)
{
    for (const auto& member : room.members())
        if (&member.link == &link)
            return &member;
    return nullptr;
}

void RoomRegistry::deliver(std::uint32_t channel, const Link& from, const protocol::Message& message)
{
    // Every line of a drawing comes this way: the room is looked up once.
    const auto entry = m_rooms.find(channel);
    if (entry == m_rooms.end())
        return;
    Room& room = *entry->second.room;
    if (const auto* member = memberOf(room, from))
        run(channel, [&] { room.onMessage(*member, message); });
}

void RoomRegistry::leave(std::uint32_t channel, const Link& link)
{
    if (const auto* member = findMember(channel, link))
        run(channel, [&] { remove(*m_rooms.at(channel).room, member->id); });
}

void RoomRegistry::guard(std::uint32_t channel, const std::function<void()>& work)
{
    run(channel, work);
}

void RoomRegistry::expelPlayer(const std::string& player)
{
    // This only queues, so no room or member disappears during the loops.
    for (const auto& [channel, entry] : m_rooms)
        for (const auto& member : entry.room->members())
            if (member.player == player)
                expel(channel, member.id);
}

void RoomRegistry::settle()
{
    // An onLeave may expel further members, and the loop takes those too. A member queued twice is
    // no longer found the second time.
    while (!m_expelled.empty()) {
        const auto next = m_expelled.front();
        m_expelled.pop_front();
        contain(next.first, [&] { remove(*m_rooms.at(next.first).room, next.second); });
    }
}

void RoomRegistry::remove(Room& room, int memberId)
{
    const auto member = std::ranges::find(room.m_members, memberId, &Member::id);
    if (member == room.m_members.end())
        return;
    std::list<Member> gone;
    // Splicing moves the list node itself, so pointers to the member stay valid through onLeave.
    gone.splice(gone.end(), room.m_members, member);
    m_listings.clear();
    tell(gone.front(), {.kind = FrameKind::Leave, .channel = room.channel()});
    room.onLeave(gone.front());
    if (room.m_members.empty())
        end(room.channel());
}

// The channel must be open. Members are told to leave, but onLeave is not called.
void RoomRegistry::end(std::uint32_t channel)
{
    // The extracted node keeps the room alive to the end of this function, though the channel
    // already counts as closed.
    const auto entry = m_rooms.extract(channel);
    m_listings.clear();
    const auto& room = *entry.mapped().room;
    for (const auto& member : room.members())
        tell(member, {.kind = FrameKind::Leave, .channel = channel});
    m_byId.erase(room.id());
    for (const auto& key : listKeys(room)) {
        const auto listed = m_listed.find(key);
        // A room that was not visible was never listed, so erase returns 0 and the set stays.
        if (listed != m_listed.end() && listed->second.erase(channel) && listed->second.empty())
            m_listed.erase(listed);
    }
}

} // namespace server
