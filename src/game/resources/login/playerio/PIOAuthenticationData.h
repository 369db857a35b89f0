#pragma once

#include "vantorix/login/AuthenticationData.h"

#include <memory>

namespace providers {
class BackendClient;
}

namespace game {

/// A completed connect: who the player is and the client that is now logged in.
class PIOAuthenticationData : public vantorix::AuthenticationData {
public:
    PIOAuthenticationData(std::string id, std::string gameId, std::shared_ptr<providers::BackendClient> client)
        : AuthenticationData(std::move(id)), m_gameId(std::move(gameId)), m_client(std::move(client))
    {
    }

    const std::string& gameId() const { return m_gameId; }
    const std::shared_ptr<providers::BackendClient>& client() const { return m_client; }

private:
    std::string m_gameId;
    std::shared_ptr<providers::BackendClient> m_client;
};

} // namespace game
