#pragma once

#include "providers/backend/BackendLink.h"

namespace providers {

/// One login at the game's server: its rooms, player objects and payment vault.
///
/// Each call ends in one of its two callbacks, never inside the call; give them an owner with `runtime::bound`. The
/// login lasts as long as this object or one of its connections. An empty room id lets the server pick one.
class BackendClient : public runtime::Object {
public:
    using Pairs = protocol::Pairs;
    using Fields = std::map<std::string, protocol::Value>;
    using IdCallback = std::function<void(const std::string& id)>;
    using JoinCallback = std::function<void(std::shared_ptr<RoomConnection>)>;
    using ListCallback = std::function<void(const std::vector<protocol::RoomInfo>&)>;
    using ObjectCallback = std::function<void(const std::optional<Fields>&)>;

    explicit BackendClient(const std::string& serverUrl);
    explicit BackendClient(const BackendLink::Dialer& dial);

    /// One of the two logins comes first, once. The partner id may be empty.
    void connectGuest(const std::string& gameId, const std::string& deviceId, IdCallback onDone, ErrorCallback onError)
    {
        connectGuest(gameId, deviceId, {}, std::move(onDone), std::move(onError));
    }
    void connectGuest(const std::string& gameId, const std::string& deviceId, const std::string& partnerId,
                      IdCallback onDone, ErrorCallback onError);
    /// Answers the id of the token's account at the social network. Segments such as "platform:android" are only
    /// taken note of.
    void connectSocial(const std::string& gameId, const std::string& token, IdCallback onDone, ErrorCallback onError)
    {
        connectSocial(gameId, token, {}, {}, std::move(onDone), std::move(onError));
    }
    void connectSocial(const std::string& gameId, const std::string& token, const std::string& partnerId,
                       const std::vector<std::string>& segments, IdCallback onDone, ErrorCallback onError);

    void createRoom(const std::string& id, const std::string& type, bool visible, const Pairs& data, IdCallback onDone,
                    ErrorCallback onError);
    /// Handlers added inside `onDone` get the room's first message.
    void joinRoom(const std::string& id, const Pairs& joinData, JoinCallback onDone, ErrorCallback onError);
    void createJoinRoom(const std::string& id, const std::string& type, bool visible, const Pairs& data,
                        const Pairs& joinData, JoinCallback onDone, ErrorCallback onError);
    void listRooms(const std::string& type, const Pairs& matching, std::uint32_t offset, std::uint32_t limit,
                   ListCallback onDone, ErrorCallback onError);

    void loadMyPlayerObject(ObjectCallback onDone, ErrorCallback onError);
    void load(const std::string& table, const std::string& key, ObjectCallback onDone, ErrorCallback onError);
    void loadOrCreate(const std::string& table, const std::string& key, ObjectCallback onDone, ErrorCallback onError);

    /// Proves a purchase to the payment vault.
    void useBuyInfo(const std::string& provider, const Pairs& proof, std::function<void()> onDone,
                    ErrorCallback onError);

private:
    void join(protocol::Frame frame, JoinCallback onDone, ErrorCallback onError);

    std::shared_ptr<BackendLink> m_link;
};

} // namespace providers
