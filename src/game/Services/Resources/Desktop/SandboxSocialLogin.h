/*
 * Fits the provider's login to `NativeSocialLogin`, whose handlers arrive at `init` although the
 * provider wants them at each sign-in.
 */
#pragma once

#include "game/resources/fb/NativeSocialLogin.h"

namespace providers::social {
class NativeLogin;
}

namespace game {

/// The social sign-in of the desktop: the stand-in network's account chooser.
class SandboxSocialLogin : public NativeSocialLogin {
public:
    explicit SandboxSocialLogin(std::shared_ptr<providers::social::NativeLogin> login);

    void init(const std::string& appId, Handlers handlers) override;
    bool isLoggedIn() const override;
    void authenticate(const std::string& readPermissions, const std::string& writePermissions) override;
    std::string accessToken() const override;
    void logout() override;
    void dispose() override;

private:
    std::shared_ptr<providers::social::NativeLogin> m_login;
    // Filled by `init`, which must therefore run before `authenticate` for the outcome to reach
    // the caller.
    Handlers m_handlers;
};

} // namespace game
