#pragma once

#include "game/mvc/RoomBaseController.h"
#include "vantorix/Callbacks.h"

namespace game {

class DeprecatedClientPopup;
class OnMaintenancePopup;

/// The two notices that block the lobby: the server's maintenance, and a version that the server no longer takes.
class MaintenanceController : public RoomBaseController {
public:
    static constexpr std::string_view DEPRECATED_CLIENT_VERSION = "deprecatedClientVersion";
    static constexpr std::string_view ON_MAINTENANCE_MODE = "onMaintenanceMode";

    MaintenanceController();
    ~MaintenanceController() override;

    void handleDeprecatedClient();
    void handleOnMaintenance();
    void setOnReload(vantorix::DoneCallback onReload) { m_onReload = std::move(onReload); }
    /// A notice that a sweep of the screen took away, as the end of a match does, is no longer shown.
    bool maintenanceShown() const;
    bool updateShown() const;

private:
    void onReload();
    void onUpdate();

    std::shared_ptr<OnMaintenancePopup> m_maintenancePopup;
    /// Open for good once shown: the player can only go and update, however often the server says so.
    std::shared_ptr<DeprecatedClientPopup> m_updatePopup;
    vantorix::DoneCallback m_onReload;
};

} // namespace game
