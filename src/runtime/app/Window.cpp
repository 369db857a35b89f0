/*
 * Turns Qt's window events into calls on the stage, and copies the renderer's changed pixels to
 * the screen. Input passes through `event` and `handleInput`, and whatever is handled there asks
 * for an update, which comes back as an event that paints. `paint` renders, collects the changed
 * areas in m_pending and flushes those alone. It also brings the cursor and the input method in
 * line with the stage's focus.
 */
#include "runtime/app/Window.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Scheduler.h"
#include "runtime/paint/Native.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace runtime {

namespace {

Key keyOf(int code)
{
    // Qt reports Shift+Tab as a key of its own, Key_Backtab. Both become Tab, and the Shift
    // modifier tells them apart. Letters and digits are Other; their text tells which they are.
    static const std::map<int, Key> keys{
        {Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter}, {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab}, {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_Delete, Key::Delete}, {Qt::Key_Left, Key::Left},   {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},   {Qt::Key_Home, Key::Home},
        {Qt::Key_End, Key::End}};
    const auto found = keys.find(code);
    return found == keys.end() ? Key::Other : found->second;
}

Modifiers modifiersOf(const QInputEvent& event)
{
    const auto held = event.modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

std::string textOf(const QKeyEvent& event)
{
    // With Control held, Qt's text is a control character or nothing, so the letter is rebuilt
    // from the key code: Key_C lies 2 after Key_A, which gives "c". It is lower case even with
    // Shift.
    if (modifiersOf(event).control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return {static_cast<char>('a' + event.key() - Qt::Key_A)};
    const QString text = event.text();
    // Enter, Backspace and the like carry a control character as their text; they count as keys
    // without text.
    return text.isEmpty() || text.front().category() == QChar::Other_Control ? std::string() : text.toStdString();
}

} // namespace

Window::Window(Stage& stage, Rgb background) : m_stage(stage), m_renderer(background)
{
    setMinimumSize({320, 240});
    connect(this, &QWindow::windowStateChanged, this, [this] { runGuarded([this] { onStateChanged(); }); });
}

void Window::open()
{
    // Until this is set, resize events do not reach the stage; the call below then gives it the
    // window's size in any case.
    m_open = true;
    setVisible(true);
    m_stage.resize(width(), height());
}

void Window::paint()
{
    if (!isExposed())
        return;
    render();
    followStage();
    // A resized store need not keep its old content, so the whole window is drawn again.
    if (m_store.size() != size()) {
        m_store.resize(size());
        m_pending = QRect({}, size());
    }
    const QRegion region = std::exchange(m_pending, {}) & QRect({}, size());
    if (region.isEmpty())
        return;
    m_store.beginPaint(region);
    QPainter painter(m_store.paintDevice());
    // Copies the pixels with their alpha instead of blending them over what the store held before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The store's painter works in window units; undoing the ratio lets the loop below work in
    // device pixels, one to one with the renderer's image.
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    const QTransform toPixels = QTransform::fromScale(devicePixelRatio(), devicePixelRatio());
    for (const QRect& area : region) {
        // Rounds outward, so that no edge is left stale: at a ratio of 1.5, an area from 1 to 11
        // covers 1.5 to 16.5 and is copied from 1 to 17.
        const QRect pixels = toPixels.mapRect(QRectF(area)).toAlignedRect();
        painter.drawImage(pixels.topLeft(), m_renderer.image(), pixels);
    }
    painter.end();
    m_store.endPaint();
    m_store.flush(region);
}

std::shared_ptr<Surface> Window::screenshot()
{
    render();
    return m_renderer.snapshot();
}

void Window::render()
{
    runGuarded([] { Node::broadcast(Event::BEFORE_PAINT); });
    runGuarded([this] {
        const double ratio = devicePixelRatio();
        // Rounds up, so that a partly covered last pixel has an image too: 1001 units at 1.25 make
        // 1251.25, hence 1252 pixels.
        m_renderer.resize(qCeil(width() * ratio), qCeil(height() * ratio), ratio);
        // The changes are added, not assigned: what a screenshot renders without showing stays
        // pending until the next paint.
        for (const Rect& pixels : m_renderer.render(m_stage))
            m_pending += native::toQt(Matrix().scaled(1 / ratio, 1 / ratio).mapRect(pixels)).toAlignedRect();
    });
}

void Window::followStage()
{
    const auto shape = m_stage.showsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
    // The input method is reset only when the editor changes; doing it on each paint would break
    // off a composition under way.
    if (m_editor == editor())
        return;
    m_editor = editor();
    QGuiApplication::inputMethod()->reset();
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(editor() != nullptr);
}

Node* Window::editor()
{
    return dynamic_cast<KeyReceiver*>(m_stage.focus()) ? m_stage.focus() : nullptr;
}

void Window::setFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    // Noted before Qt is asked, so that on leaving, `onStateChanged` finds m_fullScreen false
    // already and does not report the change twice.
    noteFullScreen(fullScreen);
    setWindowStates(windowStates().setFlag(Qt::WindowFullScreen, fullScreen));
}

void Window::noteFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    later(&m_stage, [&stage = m_stage] { stage.dispatch(Event::FULL_SCREEN); });
}

void Window::onStateChanged()
{
    const bool minimised = windowStates().testFlag(Qt::WindowMinimized);
    // Catches a full screen ended from outside, as by the window manager. While minimised, a
    // missing flag does not count as leaving.
    if (m_fullScreen && !minimised && !windowStates().testFlag(Qt::WindowFullScreen))
        noteFullScreen(false);
    if (std::exchange(m_minimised, minimised) != minimised)
        m_stage.dispatch(minimised ? Event::DEACTIVATE : Event::ACTIVATE);
}

bool Window::event(QEvent* event)
{
    bool input = false;
    runGuarded([&] { input = handleInput(*event); });
    if (input) {
        requestUpdate();
        return true;
    }
    // The system may have lost what the window showed, so all of it is flushed again, even if the
    // stage has not changed.
    if (event->type() == QEvent::Expose)
        m_pending = QRect({}, size());
    if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)
        paint();
    return QWindow::event(event);
}

bool Window::handleInput(QEvent& event)
{
    switch (event.type()) {
    // Qt turns the touch and pen events that nobody takes into these.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        handlePointer(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::Leave:
        m_stage.pointerLeave();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(static_cast<QKeyEvent&>(event));
        return true;
    case QEvent::InputMethod: {
        const auto& method = static_cast<QInputMethodEvent&>(event);
        if (!method.commitString().isEmpty())
            m_stage.commitText(method.commitString().toStdString());
        // The commit goes first, since it replaces the old composition. An empty text is passed on
        // too, which ends the composition.
        m_stage.composeText(method.preeditString().toStdString());
        return true;
    }
    case QEvent::InputMethodQuery:
        answer(static_cast<QInputMethodQueryEvent&>(event));
        return true;
    case QEvent::Resize:
        if (m_open && size() != QSize(m_stage.stageWidth(), m_stage.stageHeight()))
            m_stage.resize(width(), height());
        return true;
    default:
        return false;
    }
}

void Window::handlePointer(const QMouseEvent& event)
{
    const Point point{event.position().x(), event.position().y()};
    if (event.type() == QEvent::MouseMove)
        m_stage.pointerMove(point, modifiersOf(event));
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
        m_stage.pointerPress(point, modifiersOf(event));
    else if (event.button() == Qt::LeftButton)
        m_stage.pointerRelease(point, modifiersOf(event));
}

void Window::handleKey(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        m_stage.keyDown(keyOf(event.key()), textOf(event), modifiersOf(event));
    else if (!event.isAutoRepeat())
        m_stage.keyUp(keyOf(event.key()), textOf(event), modifiersOf(event));
}

void Window::answer(QInputMethodQueryEvent& query)
{
    const Node* field = editor();
    query.setValue(Qt::ImEnabled, field != nullptr);
    // The field's whole box stands in for the caret, so an input method places its own window by
    // the field and not by the letter being typed.
    if (field)
        query.setValue(Qt::ImCursorRectangle, native::toQt(field->bounds(field->globalMatrix())));
}

} // namespace runtime
