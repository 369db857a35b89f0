#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

namespace game {

/// What the login shows the player: the guest sign-in dialog, and the loading view's text while it connects.
class LoginDialogs : public runtime::Object {
public:
    struct Guest {
        std::string gender;
        std::string userName;
        /// False greys out the name and gender: the player can only play as the stored guest or sign in.
        bool enabled = true;
    };
    struct Handlers {
        /// Play, with a name and a gender chosen.
        std::function<void(const std::string& gender, const std::string& userName)> onPlay;
        vantorix::DoneCallback onSocialLogin;
    };

    virtual void openGuestDialog(const Guest& guest, Handlers handlers) = 0;
    virtual void closeGuestDialog() = 0;
    virtual void showLoading(const std::string& text) = 0;
    virtual void hideLoading() = 0;
};

} // namespace game
