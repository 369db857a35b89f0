#pragma once

#include "vantorix/login/LoginManager.h"

namespace providers {
class BackendClient;
}

namespace game {

/// Signs the player in at the social network, then connects them to the game server with the network's token.
class PIOFBMobileLoginManager : public vantorix::LoginManager {
public:
    static constexpr auto EMPTY_GAME_ID = "PIOFBLoginData.gameId can't be null or empty.";

    void login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
               vantorix::ErrorCallback onErr) override;
    void logout(vantorix::DoneCallback onOk, vantorix::ErrorCallback onErr) override;
    void destroy() override;

    /// Runs when the player cancels the network's sign-in.
    const vantorix::DoneCallback& cancelCallback() const { return m_cancelCallback; }
    void setCancelCallback(vantorix::DoneCallback callback) { m_cancelCallback = std::move(callback); }

private:
    void loginNatively();
    void loginOnTheWeb();
    void onWebToken(const std::optional<std::string>& accessToken);
    void connect(const std::string& accessToken);

    vantorix::DoneCallback m_cancelCallback;
    std::shared_ptr<providers::BackendClient> m_client;
};

} // namespace game
