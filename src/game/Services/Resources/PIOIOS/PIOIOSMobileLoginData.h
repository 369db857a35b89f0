#pragma once

#include "game/resources/login/playeriofbmobile/PIOFBMobileLoginData.h"

namespace game {

/// The locator's login request: the social login's data and which way in the player asked for.
struct PIOIOSMobileLoginData : PIOFBMobileLoginData {
    bool loginAsFacebook = false;
    bool loginAsNewGuess = false;
    bool loginAsGuess = false;
};

} // namespace game
