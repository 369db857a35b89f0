#pragma once

#include "providers/social/AccountChooser.h"
#include "runtime/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace providers::social {

/// The device's login to the social network, answered by the server's stand-in; the token is kept encrypted.
class NativeLogin : public runtime::Object {
public:
    /// Exactly one of these ends each authentication.
    struct Handlers {
        std::function<void()> onLoggedIn;
        std::function<void()> onCancelled;
        std::function<void(const std::string& error)> onFailed;
    };

    /// The stand-in works wherever the game's server does.
    static bool isSupported() { return true; }

    /// `serverUrl` is the server that runs the stand-in.
    NativeLogin(std::string serverUrl, std::shared_ptr<AccountChooser> chooser);

    void init(const std::string& appId, const std::string& suffix);
    /// A login of an earlier run counts, so a returning player sees no dialog.
    bool isLoggedIn() const;
    /// Shows the account chooser unless already logged in; answers never inside this call.
    void authenticate(const std::vector<std::string>& readPermissions, const std::vector<std::string>& writePermissions,
                      Handlers handlers);
    /// Empty when logged out.
    std::string accessToken() const;
    /// Forgets the token at once; `onDone` runs when the social network has ended it too.
    void logout(std::function<void()> onDone = nullptr);
    /// Drops the pending answer.
    void dispose();

private:
    void onAccounts(const std::string& body);
    void onChosen(const std::string& id);
    void onToken(const std::string& body);
    void fail(const std::string& error);

    std::string m_serverUrl;
    std::shared_ptr<AccountChooser> m_chooser;
    std::string m_appId;
    Handlers m_handlers;
};

} // namespace providers::social
