#pragma once

#include "vantorix/notifications/INotification.h"

namespace game {

/// The device's reminders, shown at a set time even when the game is closed.
class LocalNotifications : public runtime::Object {
public:
    /// Told the code of the notice through which the player came back to the game.
    using ActionListener = std::function<void(const std::string& code)>;

    /// Under the notice's id; replaces a notice of the same id.
    virtual void schedule(const vantorix::INotification& notice) = 0;
    virtual void cancel(const std::string& code) = 0;
    virtual void cancelAll() = 0;
    virtual bool hasActionListener() const = 0;
    /// A tap that started the game is told as soon as there is a listener.
    virtual void setActionListener(ActionListener listener) = 0;
};

} // namespace game
