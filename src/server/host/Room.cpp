#include "server/host/Room.h"

#include "server/host/RoomRegistry.h"

namespace server {

Packet Room::pack(const protocol::Message& message) const
{
    return std::make_shared<std::string>(protocol::encodeMessage(channel(), message));
}

void Room::send(const Member& member, const protocol::Message& message) const
{
    member.link.send(pack(message));
}

void Room::broadcast(const protocol::Message& message, const Member* except) const
{
    const auto packet = pack(message);
    for (const auto& member : m_members)
        if (&member != except)
            member.link.send(packet);
}

void Room::broadcastTo(const protocol::Message& message, std::span<Link* const> to) const
{
    const auto packet = pack(message);
    // The system calls for each link push the others out of the cache: fetching them all first lets their waits
    // overlap, instead of each send waiting for its own.
    for (Link* link : to)
        __builtin_prefetch(link);
    for (Link* link : to)
        link->send(packet);
}

void Room::disconnect(const Member& member)
{
    m_setup.registry.expel(channel(), member.id);
}

Seconds Room::now() const
{
    return m_setup.registry.scheduler().now();
}

Timer Room::after(Seconds delay, std::function<void()> call)
{
    auto& registry = m_setup.registry;
    return registry.scheduler().after(
        delay, [&registry, channel = channel(), call = std::move(call)] { registry.guard(channel, call); });
}

} // namespace server
