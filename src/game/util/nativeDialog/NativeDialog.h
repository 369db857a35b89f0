#pragma once

#include "game/util/nativeDialog/INativeDialog.h"

namespace game {

/// Shows one alert at a time, over everything, before any screen exists.
class NativeDialog {
public:
    /// The wiring's name for the alert's class.
    static void init(const std::string& key);
    /// Ignored while an alert is open: only the open one's `onClick` runs.
    static void show(const std::string& title, const std::string& message, const std::string& buttonLabel = "OK",
                     vantorix::DoneCallback onClick = {});
    static bool isOpen();
};

} // namespace game
