/*
 * Holds the process's one `DeviceServices` record, made on the first call.
 */
#include "game/Services/Resources/DeviceServices.h"

namespace game {

DeviceServices& DeviceServices::current()
{
    static DeviceServices services;
    return services;
}

} // namespace game
