/*
 * Drives the device's alert, when there is one, and answers the caller through one stored
 * callback, whether the button was pressed or the alert could not be shown.
 */
#include "game/util/nativeDialog/AndroidDialog.h"

#include "game/Services/Resources/DeviceServices.h"
#include "game/util/nativeDialog/AlertDialog.h"
#include "runtime/core/Scheduler.h"

namespace game {

AndroidDialog::AndroidDialog()
{
    if (const auto& make = DeviceServices::current().makeAlert)
        m_alert = make();
}

AndroidDialog::~AndroidDialog() = default;

void AndroidDialog::show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                         vantorix::DoneCallback onClick)
{
    m_onButton = std::move(onClick);
    try {
        if (!m_alert)
            throw std::runtime_error("This device shows no alerts");
        m_alert->setTitle(title);
        m_alert->setMessage(message);
        m_alert->setButtonLabel(buttonLabel);
        m_alert->show(runtime::bound(this, &AndroidDialog::onButton));
    } catch (const std::exception&) {
        // A missing alert and one that throws midway both end here, on the same path as a press.
        runtime::later(this, &AndroidDialog::onButton);
    }
}

void AndroidDialog::onButton()
{
    runtime::callOnce(m_onButton);
}

void AndroidDialog::dispose()
{
    // The member is emptied before the call, so a second dispose() finds nothing to do.
    if (const auto alert = std::exchange(m_alert, nullptr))
        alert->dispose();
}

} // namespace game
