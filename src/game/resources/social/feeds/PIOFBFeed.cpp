/*
 * Turns the record given to initialize() into the parameters of a web feed dialog and passes the
 * dialog's answer on to the callback. publishOnTheWeb() throws when there is no graph client;
 * publish() catches that and logs it, so the caller is not told of the failure.
 */
#include "game/resources/social/feeds/PIOFBFeed.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/fb/GraphClient.h"
#include "runtime/core/Scheduler.h"
#include "vantorix//ServiceResolver.h"

namespace game {

void PIOFBFeed::initialize(std::string type, runtime::Record data)
{
    Feed::initialize(std::move(type), std::move(data));
}

std::string PIOFBFeed::text(std::string_view key) const
{
    // A missing key gives an empty text, so a post may leave out any of its fields.
    const auto found = m_data.find(key);
    return found == m_data.end() ? std::string() : found->second.toText();
}

runtime::Value PIOFBFeed::actions() const
{
    const auto found = m_data.find("actions");
    return found == m_data.end() ? runtime::Value() : found->second;
}

void PIOFBFeed::publish(vantorix::SocialPlayerHandler&)
{
    try {
        publishOnTheWeb();
    } catch (const std::exception& error) {
        logError(error);
    }
}

void PIOFBFeed::publishOnTheWeb()
{
    const auto& graph = DeviceServices::current().graph;
    if (!graph)
        throw std::runtime_error("There is no page to show the feed dialog in");
    runtime::Record parameters{{"method", "feed"}};
    for (const auto* key : {"name", "link", "picture", "caption", "description", "message"})
        parameters[key] = text(key);
    // Passed on as the value it is, not turned into text like the six fields above.
    parameters["actions"] = actions();
    graph->dialog(parameters, runtime::bound(this, [this](const runtime::Value& answer) {
                      // The answer may come after destroy() has cleared the callback, or none may
                      // have been set.
                      if (m_callback)
                          m_callback(answer);
                  }));
}

void PIOFBFeed::logError(const std::exception& error) const
{
    if (auto* services = vantorix::ServiceResolver::current())
        services->getLogger().error(this, "publishMessage", std::string("ERROR ON PUBLISH FB FEED: ") + error.what());
}

void PIOFBFeed::destroy()
{
    m_callback = nullptr;
    Feed::destroy();
}

} // namespace game
