/*
 * Passes the game's advert calls straight to the house adverts, with placement names unchanged.
 */
#include "game/Services/Resources/Desktop/HouseAdNetwork.h"

#include "providers/dialogs/HouseAdverts.h"

namespace game {

HouseAdNetwork::HouseAdNetwork(std::shared_ptr<providers::dialogs::HouseAdverts> adverts)
    : m_adverts(std::move(adverts))
{
}

void HouseAdNetwork::start(const std::string& appId, const std::string& signature)
{
    m_adverts->start(appId, signature);
}

void HouseAdNetwork::cache(const std::string& placement)
{
    m_adverts->cache(placement);
}

bool HouseAdNetwork::hasCached(const std::string& placement) const
{
    return m_adverts->hasCached(placement);
}

void HouseAdNetwork::show(const std::string& placement, Handlers handlers)
{
    // The two handler structs are different types, so the callbacks cross field by field.
    // `handlers` is this call's own copy, which is why its callbacks can be moved out.
    m_adverts->show(placement, {.onClicked = std::move(handlers.onClicked),
                                .onClosed = std::move(handlers.onClosed),
                                .onFailed = std::move(handlers.onFailed)});
}

} // namespace game
