/*
 * Lets NativeDialog hold and drive an alert of whichever class the wiring names, or AndroidDialog
 * when it yields none.
 */
#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"

namespace game {

/// An alert with one button.
class INativeDialog : public runtime::Object {
public:
    virtual void show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                      vantorix::DoneCallback onClick) = 0;
    virtual void dispose() = 0;
};

} // namespace game
