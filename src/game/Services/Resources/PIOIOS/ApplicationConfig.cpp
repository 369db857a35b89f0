/*
 * Builds the configuration document in memory from settings and their defaults, in the shape of a
 * parsed XML file. Each call reads the settings again. The advert and store values stay outside
 * the document and have calls of their own.
 */
#include "game/Services/Resources/PIOIOS/ApplicationConfig.h"

#include "protocol/Sandbox.h"
#include "providers/social/GraphClient.h"
#include "runtime/services/Environment.h"
#include "vantorix/util/XmlElement.h"

namespace game {

namespace {

using runtime::Environment;

// Strips all trailing slashes, so that paths can be added with exactly one: "host//" becomes
// "host", and the feature root then "host/app/". An empty address stays empty.
std::string webRoot()
{
    auto root = Environment::current().serverUrl;
    while (root.ends_with('/'))
        root.pop_back();
    return root;
}

} // namespace

vantorix::XmlElement ApplicationConfig::document()
{
    const auto root = webRoot();
    // Most web roots default to the server's address, but the picture and profile roots use the
    // graph client's host over https. The names are the keys that readers of the document look up,
    // so renaming one here breaks them.
    const std::pair<const char*, std::string> elements[] = {
        {"version", Environment::setting("CLIENT_VERSION", "40")},
        {"server-version", Environment::setting("SERVER_VERSION", "V010300")},
        {"pioid", Environment::setting("GAME_ID", "plumaroo-game")},
        {"fbappid", Environment::setting("SOCIAL_APP_ID", "204815")},
        {"fbns", Environment::setting("SOCIAL_NAMESPACE", "plumaroo")},
        {"bundleId", Environment::setting("BUNDLE_ID", std::string(protocol::sandbox::BUNDLE_ID))},
        {"fbContentRoot", Environment::setting("SOCIAL_CONTENT_ROOT", root + "/app/")},
        {"directRoot", Environment::setting("DIRECT_ROOT", root)},
        {"redirectRoot", Environment::setting("REDIRECT_ROOT", root)},
        {"socialPictureRoot",
         Environment::setting("SOCIAL_PICTURE_ROOT", "https://" + providers::social::GraphClient::host())},
        {"excludedMatchRoomId", Environment::setting("EXCLUDED_MATCH_ROOM_ID", "")},
        {"storePageUrl", Environment::setting("STORE_PAGE_URL", root + "/")},
        {"feedbackSurveyUrl", Environment::setting("FEEDBACK_SURVEY_URL", "")},
        {"fanPageUrl", Environment::setting("FAN_PAGE_URL", root + "/")},
        // The public profiles of the social network's players, each below its id.
        {"socialProfileBaseUrl",
         Environment::setting("SOCIAL_PROFILE_BASE_URL", "https://" + providers::social::GraphClient::host())},
    };
    vantorix::XmlElement document{.name = "config"};
    // The result is flat: with no setting given, the first child is named "version" and has the
    // text "40".
    for (const auto& [name, value] : elements)
        document.children.push_back({.name = name, .text = value});
    return document;
}

std::string ApplicationConfig::adAppId()
{
    return Environment::setting("AD_APP_ID", "5c0ffee0a11ce0b0b0d0e5a1");
}

std::string ApplicationConfig::adSignature()
{
    return Environment::setting("AD_SIGNATURE", "d1ce5a1ad0be7ca7f00d5eedfacade0123456789");
}

std::string ApplicationConfig::storePublicKey()
{
    return Environment::setting("STORE_PUBLIC_KEY", "");
}

} // namespace game
