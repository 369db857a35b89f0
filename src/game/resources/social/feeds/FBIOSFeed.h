#pragma once

#include "game/resources/social/feeds/PIOFBFeed.h"

namespace game {

/// A post for the player's wall, shown in the device's own feed dialog where there is one.
class FBIOSFeed : public PIOFBFeed {
public:
    /// The device's dialog reports nothing back, so the callback runs only on the web.
    void publish(vantorix::SocialPlayerHandler& player) override;
};

} // namespace game
