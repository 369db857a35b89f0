#pragma once

#include "runtime/core/Object.h"
#include "runtime/geometry/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace providers::dialogs {

class DialogHost;
class DialogPanel;

/// One open dialog with a row of buttons; a button's press closes it and runs that button's answer, once.
class ConfirmDialog : public runtime::Object {
public:
    struct Choice {
        std::string name;
        std::string text;
        std::uint32_t tone;
        std::function<void()> answer;
    };

    explicit ConfirmDialog(std::shared_ptr<DialogHost> host);
    ~ConfirmDialog() override;

    /// `panel` holds the texts; its buttons go along the bottom. A dialog still open is answered with its last
    /// choice, which is the one that declines.
    void open(std::shared_ptr<DialogPanel> panel, std::vector<Choice> choices, bool banner = false);
    bool isOpen() const { return m_panel != nullptr; }
    /// Closes without an answer.
    void dismiss();

private:
    void choose(std::size_t index);

    std::shared_ptr<DialogHost> m_host;
    std::shared_ptr<DialogPanel> m_panel;
    std::vector<Choice> m_choices;
};

} // namespace providers::dialogs
