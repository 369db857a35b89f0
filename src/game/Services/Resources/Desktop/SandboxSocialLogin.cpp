/*
 * Adapts the provider's login to the game's interface, keeping the handlers from `init` until
 * `authenticate` needs them. The other calls pass straight through.
 */
#include "game/Services/Resources/Desktop/SandboxSocialLogin.h"

#include "providers/social/NativeLogin.h"
#include "runtime/core/Strings.h"

namespace game {

SandboxSocialLogin::SandboxSocialLogin(std::shared_ptr<providers::social::NativeLogin> login)
    : m_login(std::move(login))
{
}

void SandboxSocialLogin::init(const std::string& appId, Handlers handlers)
{
    m_handlers = std::move(handlers);
    m_login->init(appId, "");
}

bool SandboxSocialLogin::isLoggedIn() const
{
    return m_login->isLoggedIn();
}

void SandboxSocialLogin::authenticate(const std::string& readPermissions, const std::string& writePermissions)
{
    // The comma-separated lists become vectors, so "a,b" is passed as "a" and "b". The handlers
    // are copied, not moved, so that a second sign-in still has them.
    m_login->authenticate(
        runtime::split(readPermissions, ","), runtime::split(writePermissions, ","),
        {.onLoggedIn = m_handlers.onLoggedIn, .onCancelled = m_handlers.onCancelled, .onFailed = m_handlers.onFailed});
}

std::string SandboxSocialLogin::accessToken() const
{
    return m_login->accessToken();
}

void SandboxSocialLogin::logout()
{
    m_login->logout();
}

void SandboxSocialLogin::dispose()
{
    m_login->dispose();
}

} // namespace game
