#pragma once

#include "runtime/core/Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace runtime {
class SharedRecord;
}

namespace providers::dialogs {

class ConfirmDialog;
class DialogHost;

/// The desktop's stand-in for local notifications: a banner in the window when one is due.
///
/// The schedule is kept across runs, so a notice that fell due while the game was closed shows at the next start.
class DesktopNotifications : public runtime::Object {
public:
    struct Notice {
        std::string actionLabel;
        std::string title;
        std::string body;
        /// Milliseconds since 1970, on the scale of `Scheduler::wallTime`.
        std::int64_t fireDate = 0;
    };
    using ActionListener = std::function<void(const std::string& code)>;

    static constexpr auto STORE = "notifications";
    static constexpr std::int64_t CHECK_INTERVAL = 1000;

    explicit DesktopNotifications(std::shared_ptr<DialogHost> host);
    ~DesktopNotifications() override;

    void schedule(const std::string& code, const Notice& notice);
    void cancel(const std::string& code);
    void cancelAll();
    bool hasActionListener() const { return static_cast<bool>(m_listener); }
    /// A banner tapped before there was a listener is told to it now.
    void setActionListener(ActionListener listener);
    /// Asked at every check: while it answers true, a due banner waits, and a banner that shows gives way and comes
    /// back once it answers false.
    void setHoldBack(std::function<bool()> holdBack) { m_holdBack = std::move(holdBack); }

private:
    void showDue();
    void show(const std::string& code, const Notice& notice);
    void onTapped(const std::string& code);

    std::shared_ptr<ConfirmDialog> m_banner;
    std::shared_ptr<runtime::SharedRecord> m_schedule;
    runtime::Timer m_check;
    ActionListener m_listener;
    std::function<bool()> m_holdBack;
    /// The banner that shows, until it is answered, to be shown again when it gives way.
    std::optional<std::pair<std::string, Notice>> m_shown;
    std::optional<std::string> m_untold;
};

} // namespace providers::dialogs
