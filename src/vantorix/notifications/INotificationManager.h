#pragma once

#include "vantorix/notifications/INotification.h"

namespace vantorix {

/// The port to the device's local notifications.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual void notifyUser(const INotification& notification) = 0;
    virtual void cancel(const std::string& id) = 0;
    virtual void cancelAll() = 0;
    /// The id of the notification through which the player opened the game, once.
    virtual std::optional<std::string> consumeNotification() = 0;
};

} // namespace vantorix
