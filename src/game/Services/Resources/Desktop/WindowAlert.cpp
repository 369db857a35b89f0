/*
 * Forwards each alert call to the box it was given; texts, label and visibility are all kept
 * there, not here.
 */
#include "game/Services/Resources/Desktop/WindowAlert.h"

#include "providers/dialogs/AlertBox.h"

namespace game {

WindowAlert::WindowAlert(std::shared_ptr<providers::dialogs::AlertBox> box) : m_box(std::move(box)) {}

void WindowAlert::setTitle(const std::string& title)
{
    m_box->setTitle(title);
}

void WindowAlert::setMessage(const std::string& message)
{
    m_box->setMessage(message);
}

void WindowAlert::setButtonLabel(const std::string& label)
{
    m_box->setButtonLabel(label);
}

void WindowAlert::show(vantorix::DoneCallback onClose)
{
    // `onClose` is this call's own copy and is handed over to the box.
    m_box->show(std::move(onClose));
}

void WindowAlert::dispose()
{
    m_box->dispose();
}

} // namespace game
