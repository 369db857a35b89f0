#pragma once

#include <memory>

namespace runtime {
class Stage;
}

namespace providers::dialogs {
class DialogHost;
}

namespace game {

/// Fills `DeviceServices` on the desktop: the stand-in social network and store of the game's server, with their
/// dialogs, alerts, reminders and house adverts drawn in the window.
struct DesktopDevice {
    /// Call once the stage exists, before the locator's `init`; answers the host of the dialogs.
    static std::shared_ptr<providers::dialogs::DialogHost> install(runtime::Stage& stage);
};

} // namespace game
