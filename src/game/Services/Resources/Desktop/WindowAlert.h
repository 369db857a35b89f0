/*
 * Lets a window-drawn box serve wherever the game expects an `AlertDialog`.
 */
#pragma once

#include "game/util/nativeDialog/AlertDialog.h"

namespace providers::dialogs {
class AlertBox;
}

namespace game {

/// The desktop's alert, drawn in the window above everything.
class WindowAlert : public AlertDialog {
public:
    explicit WindowAlert(std::shared_ptr<providers::dialogs::AlertBox> box);

    void setTitle(const std::string& title) override;
    void setMessage(const std::string& message) override;
    void setButtonLabel(const std::string& label) override;
    void show(vantorix::DoneCallback onClose) override;
    void dispose() override;

private:
    // Must not be null, since each method uses it unchecked; it is shared, so other holders may
    // keep the box alive.
    std::shared_ptr<providers::dialogs::AlertBox> m_box;
};

} // namespace game
