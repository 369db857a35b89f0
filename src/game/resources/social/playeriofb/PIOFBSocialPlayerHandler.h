#pragma once

#include "vantorix/social/SocialPlayerHandler.h"

namespace game {

/// A player who signed in through the social network: their profile there over their stored player object.
class PIOFBSocialPlayerHandler : public vantorix::SocialPlayerHandler {
public:
    PIOFBSocialPlayerHandler(std::shared_ptr<vantorix::PersistenceObject> object, runtime::Value profile);

    std::string id() const override;
    std::string name() const override;
    std::string gender() const override;
    /// A size of "" means "square".
    std::string getPictureUrl(const std::string& size = {}) const override;
    runtime::Value getData(std::string_view key) const override;
    std::shared_ptr<vantorix::PersistenceObject> persistenceObject() const override { return m_object; }
    runtime::Value additionalData() const override { return m_profile; }
    void publishScore(int score) override;
    void sendMessage(const std::shared_ptr<vantorix::SocialMessage>&) override {}
    void sendFeed(const std::shared_ptr<vantorix::Feed>&) override {}

private:
    std::shared_ptr<vantorix::PersistenceObject> m_object;
    runtime::Value m_profile;
};

} // namespace game
