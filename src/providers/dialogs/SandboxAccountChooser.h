#pragma once

#include "providers/social/AccountChooser.h"
#include "runtime/core/Object.h"

namespace providers::dialogs {

class DialogHost;
class DialogPanel;

/// The stand-in social network's sign-in: the player picks one of its accounts, or cancels.
class SandboxAccountChooser : public runtime::Object, public social::AccountChooser {
public:
    static constexpr std::size_t MAX_ROWS = 6;

    explicit SandboxAccountChooser(std::shared_ptr<DialogHost> host);
    ~SandboxAccountChooser() override;

    /// A second request while one is open ends the first as cancelled.
    void choose(const std::vector<social::AccountChoice>& accounts, std::function<void(const std::string& id)> onChosen,
                std::function<void()> onCancelled) override;

private:
    void finish(const std::string& id);

    std::shared_ptr<DialogHost> m_host;
    std::shared_ptr<DialogPanel> m_panel;
    std::function<void(const std::string&)> m_onChosen;
    std::function<void()> m_onCancelled;
};

} // namespace providers::dialogs
