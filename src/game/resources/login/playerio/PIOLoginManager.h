#pragma once

#include "vantorix/login/LoginManager.h"

namespace providers {
class BackendClient;
}

namespace game {

/// Connects a guest to the game server by the device's identifier.
class PIOLoginManager : public vantorix::LoginManager {
public:
    using ClientMaker = std::function<std::shared_ptr<providers::BackendClient>()>;

    /// Each connect dials a new client; by default at the server that the program was started for.
    static std::shared_ptr<providers::BackendClient> makeClient();
    static void setClientMaker(ClientMaker maker);

    void login(std::shared_ptr<vantorix::LoginData> loginData, vantorix::DoneCallback onOk,
               vantorix::ErrorCallback onErr) override;
    void logout(vantorix::DoneCallback onOk, vantorix::ErrorCallback onErr) override;

private:
    std::shared_ptr<providers::BackendClient> m_client;
};

} // namespace game
