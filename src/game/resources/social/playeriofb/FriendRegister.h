#pragma once

#include "vantorix/social/SocialPlayerHandler.h"

namespace game {

/// A friend as the social network lists them, with or without the game.
class FriendRegister : public vantorix::SocialPlayerHandler {
public:
    explicit FriendRegister(runtime::Value record);

    /// The bare id at the social network.
    std::string id() const override;
    std::string name() const override;
    std::string getPictureUrl(const std::string& size = {}) const override;
    runtime::Value getData(std::string_view key) const override;

private:
    runtime::Value m_record;
};

} // namespace game
