/*
 * Passes reminders to the device's notifications, or does nothing where there are none, and holds
 * the code of the one that brought the player back.
 */
#include "game/util/notification/MobileNotificationMananger.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/util/notification/LocalNotifications.h"

namespace game {

MobileNotificationMananger::MobileNotificationMananger()
{
    // An existing listener is left in place, so a manager made after it was set receives no codes.
    if (const auto& device = DeviceServices::current().notifications; device && !device->hasActionListener())
        device->setActionListener(runtime::bound(this, &MobileNotificationMananger::onAction));
}

void MobileNotificationMananger::notifyUser(const vantorix::INotification& notification)
{
    if (const auto& device = DeviceServices::current().notifications)
        device->schedule(notification);
}

void MobileNotificationMananger::cancel(const std::string& id)
{
    if (const auto& device = DeviceServices::current().notifications)
        device->cancel(id);
}

void MobileNotificationMananger::cancelAll()
{
    if (const auto& device = DeviceServices::current().notifications)
        device->cancelAll();
}

std::optional<std::string> MobileNotificationMananger::consumeNotification()
{
    // Reading empties the member, so a code is handed out once; a newer code replaces an unread
    // one.
    return std::exchange(m_lastAction, std::nullopt);
}

void MobileNotificationMananger::onAction(const std::string& code)
{
    m_lastAction = code;
}

} // namespace game
