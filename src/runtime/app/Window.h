#pragma once

// Private to the runtime.

#include "runtime/display/Stage.h"
#include "runtime/paint/Renderer.h"

#include <QBackingStore>
#include <QInputMethodQueryEvent>
#include <QWindow>

namespace runtime {

/// Shows a stage and hands it what the user does.
class Window : public QWindow {
public:
    Window(Stage& stage, Rgb background);

    /// Shows the window and sends the stage its first resize.
    void open();
    /// Sends the before-paint notice and shows what changed, unless the window cannot be seen.
    void paint();
    std::shared_ptr<Surface> screenshot();

    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);

protected:
    bool event(QEvent* event) override;

private:
    bool handleInput(QEvent& event);
    void handlePointer(const QMouseEvent& event);
    void handleKey(const QKeyEvent& event);
    void answer(QInputMethodQueryEvent& query);
    void onStateChanged();
    void noteFullScreen(bool fullScreen);
    void render();
    void followStage();
    Node* editor();

    Stage& m_stage;
    Renderer m_renderer;
    QBackingStore m_store{this};
    /// Rendered but not yet shown, in the window's units.
    QRegion m_pending;
    Weak<Node> m_editor;
    bool m_open = false;
    bool m_minimised = false;
    bool m_fullScreen = false;
};

} // namespace runtime
