#pragma once

#include "vantorix/social/SocialPlayerHandler.h"

namespace game {

/// A guest as the lobby sees them: the name and gender typed at sign-in over the stored player object.
class PIOSocialPlayerHandler : public vantorix::SocialPlayerHandler {
public:
    PIOSocialPlayerHandler(std::shared_ptr<vantorix::PersistenceObject> object, runtime::Value additional);

    std::string id() const override;
    std::string name() const override;
    std::string gender() const override;
    std::string getPictureUrl(const std::string& size = {}) const override;
    runtime::Value getData(std::string_view key) const override;
    std::shared_ptr<vantorix::PersistenceObject> persistenceObject() const override { return m_object; }
    runtime::Value additionalData() const override { return m_additional; }
    void publishScore(int) override {}
    void sendMessage(const std::shared_ptr<vantorix::SocialMessage>&) override {}
    void sendFeed(const std::shared_ptr<vantorix::Feed>&) override {}

private:
    std::shared_ptr<vantorix::PersistenceObject> m_object;
    runtime::Value m_additional;
};

} // namespace game
