#pragma once

#include "game/util/nativeDialog/INativeDialog.h"

namespace game {

class AlertDialog;

/// The device's own alert behind `NativeDialog`.
class AndroidDialog : public INativeDialog {
public:
    AndroidDialog();
    ~AndroidDialog() override;

    /// An alert that cannot be shown counts as answered at once.
    void show(const std::string& title, const std::string& message, const std::string& buttonLabel,
              vantorix::DoneCallback onClick) override;
    void dispose() override;

private:
    void onButton();

    std::shared_ptr<AlertDialog> m_alert;
    vantorix::DoneCallback m_onButton;
};

} // namespace game
