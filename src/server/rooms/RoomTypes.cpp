#include "server/rooms/RoomTypes.h"

#include "server/host/RoomRegistry.h"
#include "server/rooms/ChallengeListRoom.h"
#include "server/rooms/MatchRoom.h"
#include "server/rooms/RoomContext.h"
#include "server/rooms/ServiceRoom.h"

namespace server {

void registerRoomTypes(RoomRegistry& registry, RoomServices& services)
{
    const auto context = std::make_shared<RoomContext>(services);
    registry.addType(
        std::string(ServiceRoom::TYPE),
        {[context](Room::Setup setup) { return std::make_unique<ServiceRoom>(std::move(setup), *context); }, true});
    registry.addType(std::string(MatchRoom::TYPE), {[context](Room::Setup setup) {
                         return std::make_unique<MatchRoom>(std::move(setup), *context);
                     }});
    registry.addType(std::string(ChallengeListRoom::TYPE),
                     {[](Room::Setup setup) { return std::make_unique<ChallengeListRoom>(std::move(setup)); }, true});
}

} // namespace server
