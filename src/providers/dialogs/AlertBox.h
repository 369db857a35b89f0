#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// The device's alert, drawn in the window above everything: a title, a message and one button.
class AlertBox : public runtime::Object {
public:
    explicit AlertBox(std::shared_ptr<DialogHost> host);

    void setTitle(std::string title) { m_title = std::move(title); }
    void setMessage(std::string message) { m_message = std::move(message); }
    void setButtonLabel(std::string label) { m_buttonLabel = std::move(label); }
    /// `onClose` runs once, when the button is pressed.
    void show(std::function<void()> onClose);
    void dispose();

private:
    std::shared_ptr<ConfirmDialog> m_dialog;
    std::string m_title;
    std::string m_message;
    std::string m_buttonLabel = "OK";
};

} // namespace providers::dialogs
