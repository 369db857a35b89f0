/*
 * Tells the network of a deed by posting the address of a web page that stands for the level,
 * achievement or object. The handlers build a graph path and a page address from the application's
 * settings, and post() sends them unless the player is a guest or the site is the web portal.
 */
#include "game/util/fb/FBTimelineManagerImpl.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/Services/Resources/Sites.h"
#include "game/resources/fb/GraphClient.h"
#include "runtime/core/Strings.h"
#include "vantorix/ServiceResolver.h"

namespace game {

namespace {

std::string setting(std::string_view key)
{
    return vantorix::services().applicationData()[key].toText();
}

} // namespace

void FBTimelineManagerImpl::handleLevelUp(int level)
{
    post("/me/" + setting("fbns") + ":reach", "level",
         setting("directRoot") + "/actions/levels/level" + std::to_string(level) + ".html");
}

void FBTimelineManagerImpl::handleEarnAchievement(const std::string& achievementId)
{
    post("/me/achievements", "achievement",
         setting("directRoot") + "/actions/achievements/achievement_" + achievementId + ".html");
}

void FBTimelineManagerImpl::handleActionById(const std::string& action, const std::string& objectType,
                                             const std::string& objectId)
{
    // An empty id becomes a single empty value, which adds nothing to the page's name.
    handleActionByIdParams(action, objectType, {objectId});
}

void FBTimelineManagerImpl::handleActionByIdParams(const std::string& action, const std::string& objectType,
                                                   const std::vector<std::string>& params)
{
    std::string idPart;
    std::string query;
    if (params.size() == 1 && !params[0].empty()) {
        idPart = "_" + params[0];
    } else if (params.size() >= 2) {
        // Values are taken in pairs and a last one without a partner is left out: {"a", "1", "b",
        // "2"} gives "?a=1&b=2", and {"a", "1", "b"} gives "?a=1".
        for (std::size_t i = 0; i + 1 < params.size(); i += 2)
            query += (query.empty() ? "?" : "&") + runtime::percentEncoded(params[i]) + "=" +
                     runtime::percentEncoded(params[i + 1]);
    }
    // Action "win" on type "card" with the one value "7" leads to "/actions/win/card/card_7.html"
    // under the root.
    post("/me/" + setting("fbns") + ":" + action, objectType,
         setting("directRoot") + "/actions/" + action + "/" + objectType + "/" + objectType + idPart + ".html" + query);
}

void FBTimelineManagerImpl::post(const std::string& path, const std::string& parameter, const std::string& page)
{
    auto& services = vantorix::services();
    if (services.applicationData()["site"].toText() == Sites::WEB_PORTAL || services.isGuest())
        return;
    // No callback is passed and a missing client is passed over, so callers never learn whether
    // the post arrived.
    if (const auto& graph = DeviceServices::current().graph)
        graph->request(path, GraphClient::Method::Post, {{parameter, page}}, nullptr);
}

} // namespace game
