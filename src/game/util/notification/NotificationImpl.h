#pragma once

#include "runtime/core/Object.h"
#include "vantorix/notifications/INotification.h"

namespace game {

/// A reminder to schedule.
struct NotificationImpl : runtime::Object, vantorix::INotification {};

} // namespace game
