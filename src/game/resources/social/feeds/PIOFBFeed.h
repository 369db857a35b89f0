#pragma once

#include "vantorix/social/Feed.h"

#include <functional>

namespace game {

/// A post for the player's wall, confirmed in the social network's web feed dialog.
class PIOFBFeed : public vantorix::Feed {
public:
    using Callback = std::function<void(const runtime::Value& answer)>;

    /// Reads "name", "link", "picture", "caption", "description", "message" and "actions".
    void initialize(std::string type, runtime::Record data) override;
    void publish(vantorix::SocialPlayerHandler& player) override;
    void destroy() override;

    /// Receives the web dialog's answer.
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    std::string name() const { return text("name"); }
    std::string link() const { return text("link"); }
    std::string picture() const { return text("picture"); }
    std::string caption() const { return text("caption"); }
    std::string description() const { return text("description"); }
    std::string message() const { return text("message"); }
    runtime::Value actions() const;

protected:
    void publishOnTheWeb();
    void logError(const std::exception& error) const;

private:
    std::string text(std::string_view key) const;

    Callback m_callback;
};

} // namespace game
