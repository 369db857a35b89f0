/*
 * Reads the request's fields as text from the message's record. A missing key gives an empty
 * string, so the accessors need no checks.
 */
#include "game/resources/messages/playeriofbmobile/PIOFBRequestSocialMessage.h"

namespace game {

PIOFBRequestSocialMessage::PIOFBRequestSocialMessage(std::string type, runtime::Record data, Callback callback)
    : SocialMessage(std::move(type), std::move(data), std::move(callback))
{
}

std::string PIOFBRequestSocialMessage::text(std::string_view key) const
{
    const auto found = m_data.find(key);
    return found == m_data.end() ? std::string() : found->second.toText();
}

} // namespace game
