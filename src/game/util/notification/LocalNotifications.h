#pragma once

#include "runtime/core/Scheduler.h"
#include "runtime/core/Value.h"

namespace game {

/// The device's reminders, shown at a set time even when the game is closed.
class LocalNotifications : public runtime::Object {
public:
    struct Notice {
        std::string actionLabel;
        std::string title;
        std::string body;
        /// On the scale of `Scheduler::wallTime`.
        runtime::Milliseconds fireDate = 0;
        int numberAnnotation = 0;
        runtime::Value actionData;
    };
    /// Told the code of the notice through which the player came back to the game.
    using ActionListener = std::function<void(const std::string& code)>;

    /// Replaces a notice of the same code.
    virtual void schedule(const std::string& code, const Notice& notice) = 0;
    virtual void cancel(const std::string& code) = 0;
    virtual void cancelAll() = 0;
    virtual bool hasActionListener() const = 0;
    /// A tap that started the game is told as soon as there is a listener.
    virtual void setActionListener(ActionListener listener) = 0;
};

} // namespace game
