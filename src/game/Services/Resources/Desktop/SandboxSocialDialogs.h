/*
 * Puts two separate providers, requests and feeds, behind the single `SocialDialogs` interface
 * that the game calls.
 */
#pragma once

#include "game/resources/fb/SocialDialogs.h"

namespace providers::social {
class AppRequests;
class Feeds;
} // namespace providers::social

namespace game {

/// The stand-in network's request and feed dialogs, drawn in the window.
class SandboxSocialDialogs : public SocialDialogs {
public:
    // Neither pointer may be null, because the methods use them without a check.
    SandboxSocialDialogs(std::shared_ptr<providers::social::AppRequests> requests,
                         std::shared_ptr<providers::social::Feeds> feeds);

    void appRequest(const std::string& message, const std::string& title, const std::string& data,
                    const std::string& to, RequestHandlers handlers) override;
    void feed(const std::string& name, const std::string& caption, const std::string& message,
              const std::string& description, const std::string& link, const std::string& picture,
              const runtime::Value& actions) override;

private:
    // Shared with whoever built them; the object keeps no other state, so one call leaves nothing
    // behind here for the next.
    std::shared_ptr<providers::social::AppRequests> m_requests;
    std::shared_ptr<providers::social::Feeds> m_feeds;
};

} // namespace game
