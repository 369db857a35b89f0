#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"
#include "vantorix/Callbacks.h"

#include <optional>

namespace game {

/// The social network's sign-in page, for devices without a sign-in of their own.
class WebSocialLogin : public runtime::Object {
public:
    /// The access token, or nothing when the player did not sign in.
    using TokenCallback = std::function<void(const std::optional<std::string>& accessToken)>;

    /// Answers the login kept from an earlier run, if any.
    virtual void init(const std::string& appId, TokenCallback onDone) = 0;
    /// Shows the page over `viewport` until the player signs in, cancels or it fails.
    virtual void login(runtime::Rect viewport, const std::vector<std::string>& permissions, TokenCallback onDone) = 0;
    virtual void logout(const std::string& webRoot, vantorix::DoneCallback onDone) = 0;
};

} // namespace game
