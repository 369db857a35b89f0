/*
 * Hands the post's fields to the device's feed dialog when there is one and otherwise falls back
 * to the base class's web dialog. A standard exception from either is logged and goes no further.
 */
#include "game/resources/social/feeds/FBIOSFeed.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/SocialDialogs.h"

namespace game {

void FBIOSFeed::publish(vantorix::SocialPlayerHandler&)
{
    try {
        if (const auto& dialogs = DeviceServices::current().socialDialogs)
            dialogs->feed(name(), caption(), message(), description(), link(), picture(),
                          runtime::Record{{"actions", actions()}});
        else
            publishOnTheWeb();
    } catch (const std::exception& error) {
        logError(error);
    }
}

} // namespace game
