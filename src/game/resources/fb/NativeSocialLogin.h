#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

namespace game {

/// The device's own sign-in to the social network, remembered across runs.
class NativeSocialLogin : public runtime::Object {
public:
    /// Exactly one of them ends each `authenticate`, never inside the call.
    struct Handlers {
        vantorix::DoneCallback onLoggedIn;
        vantorix::DoneCallback onCancelled;
        vantorix::ErrorCallback onFailed;
    };

    /// Replaces the handlers of an earlier `init`.
    virtual void init(const std::string& appId, Handlers handlers) = 0;
    virtual bool isLoggedIn() const = 0;
    /// Permissions joined by ",".
    virtual void authenticate(const std::string& readPermissions, const std::string& writePermissions) = 0;
    /// Empty while nobody is logged in.
    virtual std::string accessToken() const = 0;
    virtual void logout() = 0;
    virtual void dispose() = 0;
};

} // namespace game
