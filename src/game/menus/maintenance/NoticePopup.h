#pragma once

#include "game/layout/Popup.h"

namespace game {

/// A notice that the player can leave only through its one button, "reloadBtn", which dispatches the event given.
class NoticePopup : public Popup {
public:
    explicit NoticePopup(std::string_view event) : m_event(event) {}

    using Popup::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    std::string m_event;
};

/// The server is in maintenance: the player may only reload.
class OnMaintenancePopup : public NoticePopup {
public:
    static constexpr std::string_view RELOAD = "reload";
    OnMaintenancePopup() : NoticePopup(RELOAD) {}
};

/// The server no longer takes this version: the player may only go and update.
class DeprecatedClientPopup : public NoticePopup {
public:
    static constexpr std::string_view UPDATE = "update";
    DeprecatedClientPopup() : NoticePopup(UPDATE) {}
};

} // namespace game
