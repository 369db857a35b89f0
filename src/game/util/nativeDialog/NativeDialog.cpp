/*
 * Keeps at most one alert open in a single shared state, which show() fills and onClosed()
 * empties. The container makes the dialog under the key from init(), and AndroidDialog steps in
 * when it gives none. The key is read at each show(), so init() must come first.
 */
#include "game/util/nativeDialog/NativeDialog.h"

#include "game/util/nativeDialog/AndroidDialog.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"

namespace game {

namespace {

struct Front {
    std::string key;
    std::shared_ptr<INativeDialog> open;
    vantorix::DoneCallback onClick;
};

Front& front()
{
    static Front state;
    return state;
}

std::shared_ptr<INativeDialog> makeDialog()
{
    std::shared_ptr<INativeDialog> dialog;
    if (auto* services = vantorix::ServiceResolver::current(); services && !front().key.empty())
        if (const auto container = services->getIOCManager())
            dialog = container->instantiateObject<INativeDialog>(front().key);
    return dialog ? dialog : std::make_shared<AndroidDialog>();
}

void onClosed()
{
    auto& state = front();
    // Both members are emptied before the callback runs, so `onClick` may itself open the next
    // alert.
    auto onClick = std::exchange(state.onClick, nullptr);
    if (const auto dialog = std::exchange(state.open, nullptr))
        dialog->dispose();
    if (onClick)
        onClick();
}

} // namespace

void NativeDialog::init(const std::string& key)
{
    front().key = key;
}

bool NativeDialog::isOpen()
{
    return front().open != nullptr;
}

void NativeDialog::show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                        vantorix::DoneCallback onClick)
{
    auto& state = front();
    if (state.open)
        return;
    state.onClick = std::move(onClick);
    state.open = makeDialog();
    const auto shown = state.open;
    // Holding `shown` keeps the dialog alive until it answers; a repeated answer no longer matches
    // the open one and is ignored.
    shown->show(title, message, buttonLabel.empty() ? "OK" : buttonLabel, [shown] {
        if (front().open == shown)
            onClosed();
    });
}

} // namespace game
