#pragma once

#include "runtime/core/Object.h"
#include "vantorix/notifications/INotificationManager.h"

namespace game {

/// Schedules the device's reminders and remembers which one brought the player back.
class MobileNotificationMananger : public runtime::Object, public vantorix::INotificationManager {
public:
    MobileNotificationMananger();

    void notifyUser(const vantorix::INotification& notification) override;
    void cancel(const std::string& id) override;
    void cancelAll() override;
    std::optional<std::string> consumeNotification() override;

private:
    void onAction(const std::string& code);

    std::optional<std::string> m_lastAction;
};

} // namespace game
