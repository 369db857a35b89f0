#pragma once

#include "game/resources/login/playerio/PIOLoginData.h"

namespace game {

/// What a login through the social network needs.
struct PIOFBMobileLoginData : PIOLoginData {
    std::string appId;
    /// Set once the social network has signed the player in.
    std::string accessToken;
    std::vector<std::string> readPermissions;
    std::vector<std::string> writePermissions;
};

} // namespace game
