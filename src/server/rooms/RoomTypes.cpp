/*
 * Connects the game's rooms to the host's registry and tells which messages a kind of room takes.
 * Registration builds one context and one challenge book and gives them to the factories, so rooms
 * made later work on the same wallets, friends and seats. The query goes by type name through a
 * table of its own, and needs neither a registry nor a room.
 */
#include "server/rooms/RoomTypes.h"

#include "server/host/RoomRegistry.h"
#include "server/rooms/ChallengeBook.h"
#include "server/rooms/ChallengeListRoom.h"
#include "server/rooms/ChallengeRoom.h"
#include "server/rooms/DrawingRoom.h"
#include "server/rooms/GuessingRoom.h"
#include "server/rooms/MatchRoom.h"
#include "server/rooms/RoomContext.h"
#include "server/rooms/ServiceRoom.h"

#include <algorithm>

namespace server {

void registerRoomTypes(RoomRegistry& registry, RoomServices& services)
{
    // Shared, because the factories run after this function has returned: their closures keep the
    // context alive, while the rooms get a plain reference to it.
    const auto context = std::make_shared<RoomContext>(services);
    // Holds the registry by reference, so the registry must outlive any call of this.
    // RoomContext::report skips the expulsion while it is unset.
    context->expel = [&registry](const std::string& player) { registry.expelPlayer(player); };
    // A banned player keeps its lobby, which tells it so, and enters no other room.
    const auto unlessBanned = [context, &registry](const Member& candidate) {
        // The clock is read at each entry, not at registration, so a ban filed later still counts
        // at the next attempt.
        if (context->reports.isBanned(candidate.player, registry.scheduler().now()))
            throw Refusal("You are banned");
    };
    registry.addType(
        std::string(ServiceRoom::TYPE),
        {[context](Room::Setup setup) { return std::make_unique<ServiceRoom>(std::move(setup), *context); }, true});
    registry.addType(std::string(MatchRoom::TYPE),
                     {[context](Room::Setup setup) { return std::make_unique<MatchRoom>(std::move(setup), *context); },
                      false, unlessBanned});
    // Made once, outside the factories: a book made inside one would give each room its own
    // challenges.
    const auto book = std::make_shared<ChallengeBook>(*context, registry.scheduler());
    registry.addType(
        std::string(ChallengeListRoom::TYPE),
        {[book](Room::Setup setup) { return std::make_unique<ChallengeListRoom>(std::move(setup), *book); }, true,
         unlessBanned});
    registry.addType(std::string(DrawingRoom::TYPE), {[context, book](Room::Setup setup) {
                                                          return std::make_unique<DrawingRoom>(std::move(setup),
                                                                                               *context, *book);
                                                      },
                                                      true, unlessBanned});
    registry.addType(std::string(GuessingRoom::TYPE), {[context, book](Room::Setup setup) {
                                                           return std::make_unique<GuessingRoom>(std::move(setup),
                                                                                                 *context, *book);
                                                       },
                                                       true, unlessBanned});
    registry.addType(std::string(ChallengeRoom::TYPE), {[context, book](Room::Setup setup) {
                                                            return std::make_unique<ChallengeRoom>(std::move(setup),
                                                                                                   *context, *book);
                                                        },
                                                        true, unlessBanned});
}

bool roomHandles(std::string_view roomType, std::string_view messageType)
{
    using Query = bool (*)(std::string_view);
    // Must name the same types as registerRoomTypes: a room registered there but left out here
    // would seem to handle nothing.
    static constexpr std::pair<std::string_view, Query> KINDS[] = {
        {ServiceRoom::TYPE, &ServiceRoom::handles},
        {MatchRoom::TYPE, &MatchRoom::handles},
        {ChallengeListRoom::TYPE, &ChallengeListRoom::handles},
        {DrawingRoom::TYPE, &DrawingRoom::handles},
        {GuessingRoom::TYPE, &GuessingRoom::handles},
        {ChallengeRoom::TYPE, &ChallengeRoom::handles},
    };
    // An unknown type yields the end pointer, which the next line rules out before it reads the
    // entry.
    const auto* kind = std::ranges::find(KINDS, roomType, &std::pair<std::string_view, Query>::first);
    return kind != std::end(KINDS) && kind->second(messageType);
}

} // namespace server
