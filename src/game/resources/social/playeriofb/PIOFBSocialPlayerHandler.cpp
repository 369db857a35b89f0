/*
 * Joins a network profile with a stored player object, for the signed-in player and for friends
 * who have the game. The id comes from the object, while names and the picture come from the
 * profile; gender and getData() try the profile first and then the object.
 */
#include "game/resources/social/playeriofb/PIOFBSocialPlayerHandler.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/GraphClient.h"
#include "providers/social/GraphClient.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/persistence/PersistenceObject.h"

namespace game {

PIOFBSocialPlayerHandler::PIOFBSocialPlayerHandler(std::shared_ptr<vantorix::PersistenceObject> object,
                                                   runtime::Value profile)
    : m_object(std::move(object)), m_profile(std::move(profile))
{
}

std::string PIOFBSocialPlayerHandler::id() const
{
    return m_object->key();
}

std::string PIOFBSocialPlayerHandler::name() const
{
    // The first name is preferred, and the full name serves when it is missing or empty.
    const auto& first = m_profile["first_name"];
    return first.toBool() ? first.toText() : m_profile["name"].toText();
}

std::string PIOFBSocialPlayerHandler::gender() const
{
    const auto& own = m_profile["gender"];
    return own.toBool() ? own.toText() : m_object->getData("Gender").toText();
}

std::string PIOFBSocialPlayerHandler::getPictureUrl(const std::string& size) const
{
    // Uses the profile's bare network id, not id(), which for a friend is the object's key with
    // "fb" in front, such as "fb42" for "42".
    auto url = "https://" + providers::social::GraphClient::host() + "/" + m_profile["id"].toText() +
               "/picture/?type=" + (size.empty() ? "square" : size);
    if (vantorix::isSecureURLResolver())
        url += "&return_ssl_resources=1";
    return url;
}

runtime::Value PIOFBSocialPlayerHandler::getData(std::string_view key) const
{
    const auto& own = m_profile[key];
    return own.toBool() ? own : m_object->getData(key);
}

void PIOFBSocialPlayerHandler::publishScore(int score)
{
    // Without a graph client the score is dropped, and no callback is given, so a failed request
    // goes unreported here.
    if (const auto& graph = DeviceServices::current().graph)
        graph->request("/me/scores", GraphClient::Method::Post, {{"score", score}}, nullptr);
}

} // namespace game
