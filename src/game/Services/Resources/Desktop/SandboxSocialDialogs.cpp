/*
 * Carries the game's request and feed calls over to two providers, one for each kind of dialog. A
 * request reports its outcome through handlers, but a feed post takes none, so its caller is not
 * told how it ended.
 */
#include "game/Services/Resources/Desktop/SandboxSocialDialogs.h"

#include "providers/social/AppRequests.h"
#include "providers/social/Feeds.h"

namespace game {

SandboxSocialDialogs::SandboxSocialDialogs(std::shared_ptr<providers::social::AppRequests> requests,
                                           std::shared_ptr<providers::social::Feeds> feeds)
    : m_requests(std::move(requests)), m_feeds(std::move(feeds))
{
}

void SandboxSocialDialogs::appRequest(const std::string& message, const std::string& title, const std::string& data,
                                      const std::string& to, RequestHandlers handlers)
{
    // The provider has its own handler struct, so the three callbacks are moved over one by one
    // under the same names.
    m_requests->show(message, title, data, to,
                     {.onFinished = std::move(handlers.onFinished),
                      .onCancelled = std::move(handlers.onCancelled),
                      .onFailed = std::move(handlers.onFailed)});
}

void SandboxSocialDialogs::feed(const std::string& name, const std::string& caption, const std::string& message,
                                const std::string& description, const std::string& link, const std::string& picture,
                                const runtime::Value& actions)
{
    // The post's one action, a record of "name" and "link"; what the player shares goes to the stand-in's wall.
    const auto& action = actions["actions"];
    // The nested record is flattened into two texts: an action whose "name" is "Play" arrives as
    // an `actionName` of "Play", with its "link" beside it in `actionLink`.
    m_feeds->publish({.name = name,
                      .caption = caption,
                      .message = message,
                      .description = description,
                      .link = link,
                      .picture = picture,
                      .actionName = action["name"].toText(),
                      .actionLink = action["link"].toText()});
}

} // namespace game
