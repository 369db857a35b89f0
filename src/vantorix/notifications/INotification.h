#pragma once

#include "runtime/core/Scheduler.h"
#include "runtime/core/Value.h"

namespace vantorix {

/// A local notification to schedule; the wiring builds one under "Notification".
struct INotification {
    virtual ~INotification() = default;

    std::string id;
    std::string actionLabel;
    std::string body;
    std::string title;
    /// On the scale of `Scheduler::wallTime`.
    runtime::Milliseconds fireDate = 0;
    /// The number on the application's badge.
    int numberAnnotation = 0;
    runtime::Value actionData;
};

} // namespace vantorix
