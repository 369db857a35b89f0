/*
 * Answers straight from the friend's record as the network sent it, with no stored player object
 * behind it.
 */
#include "game/resources/social/playeriofb/FriendRegister.h"

#include "providers/social/GraphClient.h"

namespace game {

FriendRegister::FriendRegister(runtime::Value record) : m_record(std::move(record)) {}

std::string FriendRegister::id() const
{
    return m_record["id"].toText();
}

std::string FriendRegister::name() const
{
    return m_record["first_name"].toText();
}

std::string FriendRegister::getPictureUrl(const std::string& size) const
{
    // For id "42" and no size, the part after the host is "/42/picture?type=square"; size "large"
    // ends it in "type=large".
    return "http://" + providers::social::GraphClient::host() + "/" + id() +
           "/picture?type=" + (size.empty() ? "square" : size);
}

runtime::Value FriendRegister::getData(std::string_view key) const
{
    return m_record[key];
}

} // namespace game
