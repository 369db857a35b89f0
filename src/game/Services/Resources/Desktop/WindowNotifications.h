/*
 * Joins the game's `LocalNotifications` interface to the provider that draws the banners, which
 * also keeps the schedule and the action listener.
 */
#pragma once

#include "game/util/notification/LocalNotifications.h"

namespace providers::dialogs {
class DesktopNotifications;
}

namespace game {

/// The desktop's reminders: banners in the window, kept across runs.
class WindowNotifications : public LocalNotifications {
public:
    explicit WindowNotifications(std::shared_ptr<providers::dialogs::DesktopNotifications> notifications);

    void schedule(const vantorix::INotification& notice) override;
    void cancel(const std::string& code) override;
    void cancelAll() override;
    bool hasActionListener() const override;
    void setActionListener(ActionListener listener) override;

private:
    // Must not be null: the constructor already calls it to set the hold-back rule.
    std::shared_ptr<providers::dialogs::DesktopNotifications> m_notifications;
};

} // namespace game
