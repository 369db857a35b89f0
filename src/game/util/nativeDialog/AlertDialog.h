#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

namespace game {

/// The device's alert: a title, a message and one button.
class AlertDialog : public runtime::Object {
public:
    virtual void setTitle(const std::string& title) = 0;
    virtual void setMessage(const std::string& message) = 0;
    virtual void setButtonLabel(const std::string& label) = 0;
    /// `onClose` runs once, when the button is pressed. Raises an error when the alert cannot be shown.
    virtual void show(vantorix::DoneCallback onClose) = 0;
    virtual void dispose() = 0;
};

} // namespace game
