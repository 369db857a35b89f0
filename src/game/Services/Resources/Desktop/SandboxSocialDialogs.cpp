#include "game/Services/Resources/Desktop/SandboxSocialDialogs.h"

#include "providers/social/AppRequests.h"
#include "providers/social/FeedDialog.h"

namespace game {

SandboxSocialDialogs::SandboxSocialDialogs(std::shared_ptr<providers::social::AppRequests> requests,
                                           std::shared_ptr<providers::social::FeedDialog> feed)
    : m_requests(std::move(requests)), m_feed(std::move(feed))
{
}

void SandboxSocialDialogs::appRequest(const std::string& message, const std::string& title, const std::string& data,
                                      const std::string& to, RequestHandlers handlers)
{
    m_requests->show(message, title, data, to,
                     {.onFinished = std::move(handlers.onFinished),
                      .onCancelled = std::move(handlers.onCancelled),
                      .onFailed = std::move(handlers.onFailed)});
}

void SandboxSocialDialogs::feed(const std::string& name, const std::string& caption, const std::string& message,
                                const std::string& description, const std::string& link, const std::string& picture,
                                const runtime::Value& actions)
{
    const auto& action = actions["actions"];
    // Nothing listens for the answer of the device's feed dialog.
    m_feed->show({.name = name,
                  .caption = caption,
                  .message = message,
                  .description = description,
                  .link = link,
                  .picture = picture,
                  .actionName = action["name"].toText(),
                  .actionLink = action["link"].toText()},
                 [](bool) {});
}

} // namespace game
