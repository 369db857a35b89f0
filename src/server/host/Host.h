#pragma once

#include "server/host/Client.h"
#include "server/host/RoomRegistry.h"

#include <optional>

namespace server {

class Accounts;
class Vault;

/// Speaks the wire protocol with every client: logins, rooms, player objects and the payment vault.
class Host {
public:
    /// What the social network says of the holder of a token.
    struct SocialIdentity {
        std::string id;
        std::string gender;
    };
    /// Nothing if the token is not valid; none at all where social login is off.
    using SocialCheck = std::function<std::optional<SocialIdentity>(const std::string& token)>;

    Host(RoomRegistry& registry, Accounts& accounts, Vault& vault, SocialCheck checkSocial);

    std::unique_ptr<Client> open(Link& link);
    /// Handles one frame; a frame that breaks the rules closes the connection with the reason.
    void receive(Client& client, std::string_view bytes);
    /// The connection has ended: its rooms lose the member.
    void close(Client& client);
    /// The largest frame that the client may send next.
    static std::size_t maxFrameBytes(const Client& client);

private:
    void handle(Client& client, const protocol::Frame& frame);
    void loginAsGuest(Client& client, const protocol::Frame& frame);
    void loginAsSocial(Client& client, const protocol::Frame& frame);
    void join(Client& client, Room& room, const protocol::Frame& frame);
    void loadObject(Client& client, const protocol::Frame& frame);
    void checkRoomCount(Client& client) const;
    static void checkLogin(const protocol::Frame& frame);
    void loggedIn(Client& client, std::string player, std::string loginId);
    bool withinRate(Client& client);
    static void answer(const Client& client, protocol::Frame frame);
    static void refuse(Client& client, const std::string& reason);

    RoomRegistry& m_registry;
    Accounts& m_accounts;
    Vault& m_vault;
    SocialCheck m_checkSocial;
};

} // namespace server
