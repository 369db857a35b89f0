#pragma once

#include "runtime/core/Object.h"

#include <memory>
#include <vector>

namespace runtime {
class Container;
class Shape;
class Stage;
} // namespace runtime

namespace providers::dialogs {

class DialogPanel;

/// Shows the stand-in dialogs in the window, above everything the game shows, each centred over a dimmed screen.
///
/// It needs nothing but the stage, so it works before any bundle, locale or layer exists.
class DialogHost : public runtime::Object {
public:
    explicit DialogHost(runtime::Stage& stage);
    ~DialogHost() override;

    /// A later dialog lies above an earlier one. A banner lies at the top without dimming what is behind it.
    void open(std::shared_ptr<DialogPanel> panel, bool banner = false);
    /// Harmless for a dialog that is not open.
    void close(const DialogPanel& panel);
    bool isOpen(const DialogPanel& panel) const;
    std::size_t openCount() const { return m_open.size(); }

private:
    struct Open {
        std::shared_ptr<runtime::Shape> scrim;
        std::shared_ptr<DialogPanel> panel;
        bool banner = false;
    };

    void onFrame();
    void layout();
    void keepOnTop();

    runtime::Stage& m_stage;
    std::shared_ptr<runtime::Container> m_layer;
    std::vector<Open> m_open;
};

} // namespace providers::dialogs
