/*
 * Lets the house adverts stand behind the `AdNetwork` interface, so callers need not know what
 * draws the card.
 */
#pragma once

#include "game/resources/ad/chartboost/AdNetwork.h"

namespace providers::dialogs {
class HouseAdverts;
}

namespace game {

/// The desktop's advertiser: the game's own house card.
class HouseAdNetwork : public AdNetwork {
public:
    explicit HouseAdNetwork(std::shared_ptr<providers::dialogs::HouseAdverts> adverts);

    void start(const std::string& appId, const std::string& signature) override;
    void cache(const std::string& placement) override;
    bool hasCached(const std::string& placement) const override;
    void show(const std::string& placement, Handlers handlers) override;

private:
    // Set once by the constructor and used by each method without a check, so it must not be null.
    std::shared_ptr<providers::dialogs::HouseAdverts> m_adverts;
};

} // namespace game
