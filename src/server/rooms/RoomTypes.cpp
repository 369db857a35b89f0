#include "server/rooms/RoomTypes.h"

namespace server {

void registerRoomTypes(RoomRegistry& /*registry*/, Services& /*services*/) {}

} // namespace server
