/*
 * Names goods for the store: with the bundle id "app", gold of amount 500 gives "app.coins500" and
 * type "Hat" gives "app.itemhat"; a missing amount counts as 0.
 */
#include "game/resources/pay/android/AndroidItem.h"

#include "runtime/core/Strings.h"

namespace game {

int AndroidItem::amount() const
{
    const auto found = m_data.find("amount");
    return found == m_data.end() ? 0 : found->second.toInt();
}

std::string AndroidItem::productId(const std::string& bundleId) const
{
    if (m_type == "gold")
        return bundleId + ".coins" + std::to_string(amount());
    return bundleId + ".item" + runtime::toLower(m_type);
}

} // namespace game
