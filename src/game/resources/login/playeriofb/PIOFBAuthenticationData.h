#pragma once

#include "game/resources/login/playerio/PIOAuthenticationData.h"

namespace game {

/// A completed social login; its id is "fb" and the player's id at the social network.
class PIOFBAuthenticationData : public PIOAuthenticationData {
public:
    PIOFBAuthenticationData(const std::string& socialId, std::string accessToken, std::string gameId,
                            std::shared_ptr<providers::BackendClient> client)
        : PIOAuthenticationData("fb" + socialId, std::move(gameId), std::move(client)),
          m_accessToken(std::move(accessToken))
    {
    }

    const std::string& accessToken() const { return m_accessToken; }
    /// The player's id for other applications; the login leaves it empty.
    const std::string& thirdPartyId() const { return m_thirdPartyId; }
    void setThirdPartyId(std::string id) { m_thirdPartyId = std::move(id); }

private:
    std::string m_accessToken;
    std::string m_thirdPartyId;
};

} // namespace game
