/*
 * Carries out one text command at a time on the running client and answers in JSON. `run` splits
 * off the first word and passes the rest to a handler: input goes in as Qt window events, while
 * reports read the stage or the mixer. Clicking and resizing run the event loop themselves until
 * the client has caught up, with a frame count fed by `m_beat` marking the time for clicks. The
 * held button and the event clock carry over from one command to the next.
 */
#include "driver/Driver.h"

#include "driver/PopupReport.h"
#include "driver/TreeReport.h"
#include "runtime/app/Application.h"
#include "runtime/core/Errors.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/paint/Surface.h"
#include "runtime/sound/Mixer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace driver {

namespace {

const nlohmann::json OK = {{"ok", true}};

nlohmann::json failure(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The whole word must be a number: `12.5` passes, while `12px` and an empty word give nothing.
// `from_chars` ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> numberOf(const std::string& word)
{
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// The text that a key types, as a keyboard reports it.
QString textOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Shortcuts with Ctrl or Alt type no text, nor do keys outside printable ASCII, such as the
    // arrows. Qt numbers letter keys by their capitals, so a plain A must be lowered to `a`.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier) || key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return {};
    const QChar character(key);
    return modifiers & Qt::ShiftModifier ? QString(character) : QString(character.toLower());
}

// Qt's codes for these keys equal the capital's character code, so `a` gives `Key_A`. Any other
// character has no such key and reaches the client through the event's text alone.
int keyOf(QChar character)
{
    const QChar upper = character.toUpper();
    return upper.unicode() >= Qt::Key_Space && upper.unicode() <= Qt::Key_AsciiTilde ? int{upper.unicode()}
                                                                                     : int{Qt::Key_unknown};
}

/// The node's path as the tree names it: the names of the named nodes from the stage down, joined by dots.
std::string pathOf(const runtime::Node& node)
{
    // Collected from the node upwards, hence the reversed walk below. Unnamed nodes leave no gap:
    // `menu`, an unnamed clip and `play` give `menu.play`.
    std::vector<std::string_view> names;
    for (const runtime::Node* at = &node; at; at = at->parent()) {
        if (!at->name().empty())
            names.emplace_back(at->name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty())
            path += '.';
        path += *name;
    }
    return path;
}

/// Whether a press that reaches `target` presses the node at the path: the target is the node, a part of it or the
/// button that it is a part of, or lies in a copy of it on top, as a popup or a tour shows one over it, which takes the
/// press as a person's would.
bool pressReaches(const runtime::Node* target, const runtime::Node& node, const std::string& path)
{
    // A node lies within itself, and a null one within nothing.
    const auto within = [](const runtime::Node* inner, const runtime::Node* outer) {
        while (inner && inner != outer)
            inner = inner->parent();
        return inner != nullptr;
    };
    // The name alone is enough, since a copy that hangs under another parent has another path.
    const auto samePath = [&](const runtime::Node* inner) {
        for (; inner; inner = inner->parent())
            if (inner->name() == node.name() || pathOf(*inner) == path)
                return true;
        return false;
    };
    return within(target, &node) || within(&node, target) || samePath(target);
}

} // namespace

Driver::Driver(runtime::Application& application)
    : m_application(application), m_beat(std::make_shared<runtime::Container>())
{
    // The listener only counts, and `awaitFrame` compares the count. It holds `this`, so the
    // driver must stay where it is for as long as frames can reach it.
    m_beat->addListener(runtime::Event::ENTER_FRAME, m_beat.get(), [this] { ++m_frames; });
}

Driver::~Driver() = default;

nlohmann::json Driver::run(std::string_view line)
{
    const auto space = line.find(' ');
    const std::string command{line.substr(0, space)};
    // Without a space, `space + 1` would wrap round to 0 and hand the command itself on as its
    // argument. `rest` keeps its inner spaces, which typed text and file names need; the other
    // commands use the split words.
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const Arguments arguments = wordsOf(rest);
    if (command == "tree")
        return treeReport(m_application.stage());
    if (command == "popups")
        return popupReport(m_application.stage());
    if (command == "press")
        return pointer(arguments, QEvent::MouseButtonPress);
    if (command == "move")
        return pointer(arguments, QEvent::MouseMove);
    if (command == "release")
        return pointer(arguments, QEvent::MouseButtonRelease);
    // With the wrong number of words this does not match, and the line falls through to the
    // unknown command at the end. `key`, and `shot` without a file, do the same.
    if (command == "click" && arguments.size() == 1)
        return click(arguments.front());
    if (command == "type")
        return type(rest);
    if (command == "key" && arguments.size() == 1)
        return key(arguments.front());
    if (command == "resize")
        return resize(arguments);
    if (command == "shot" && !rest.empty())
        return shot(std::string(rest));
    if (command == "sounds")
        return sounds();
    if (command == "errors")
        return {{"errors", runtime::uncaughtErrors()}};
    if (command == "quit") {
        m_quitting = true;
        return OK;
    }
    return failure("Unknown command: " + std::string(line));
}

nlohmann::json Driver::pointer(const Arguments& arguments, int type)
{
    const auto x = arguments.size() == 2 ? numberOf(arguments[0]) : std::nullopt;
    const auto y = arguments.size() == 2 ? numberOf(arguments[1]) : std::nullopt;
    if (!x || !y)
        return failure("Give a point as X Y");
    const auto eventType = static_cast<QEvent::Type>(type);
    // Set before the event is sent, because the event reports the buttons held after it: the left
    // one for a press, none for a release. A move leaves the state alone, so moves between press
    // and release are a drag.
    if (eventType != QEvent::MouseMove)
        m_pressed = eventType == QEvent::MouseButtonPress;
    const QPointF local(*x, *y);
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The stamp grows by one with each event, which keeps them in order but says nothing of real
    // time.
    qt_handleMouseEvent(&window(), local, window().mapToGlobal(local), m_pressed ? Qt::LeftButton : Qt::NoButton,
                        button, eventType, Qt::NoModifier, static_cast<int>(++m_time));
    return OK;
}

nlohmann::json Driver::click(const std::string& path)
{
    // A button that springs in with its popup, or slides with its panel, is pressed only once it has come to rest
    // and nothing lies over it: a person aims at what stands still, and a press on a moving one misses under load.
    constexpr int STILL_FRAMES = 2;
    constexpr qint64 PATIENCE = 10'000;
    runtime::Stage& stage = m_application.stage();
    QElapsedTimer waited;
    waited.start();
    std::optional<runtime::Rect> last;
    int still = 0;
    std::string trouble = "is not there";
    while (waited.elapsed() < PATIENCE) {
        const auto node = findNode(stage, path);
        if (!node) {
            last.reset();
            trouble = "is not there";
        } else {
            const runtime::Rect rect = node->bounds(node->globalMatrix());
            // The first sighting has nothing to compare with and counts 0, so a node must show the
            // same bounds in three sightings running. A node that vanishes clears `last` and
            // starts the count again.
            still = last && *last == rect ? still + 1 : 0;
            last = rect;
            const runtime::Point center{rect.x + rect.width / 2, rect.y + rect.height / 2};
            const auto target = stage.targetAt(center);
            const bool reached = pressReaches(target.get(), *node, path);
            // Motion is named before cover, so a node that is both moving and covered is reported
            // as moving. The latest trouble ends up in the failure.
            trouble = still < STILL_FRAMES ? "does not come to rest"
                      : !reached           ? "lies under " + (target->name().empty() ? "another node" : target->name())
                                           : "";
            if (trouble.empty()) {
                // Goes through `pointer` as the `press` and `release` commands do, so the held
                // button and the clock stay right for the commands that follow.
                const Arguments point{std::to_string(center.x), std::to_string(center.y)};
                pointer(point, QEvent::MouseButtonPress);
                return pointer(point, QEvent::MouseButtonRelease);
            }
        }
        // Each try needs a new frame; without the wait, the same layout would be measured
        // repeatedly and pass for stillness. When no frame comes within two seconds, the search
        // ends before its ten are up.
        if (!awaitFrame())
            break;
    }
    return failure(path + " " + trouble);
}

bool Driver::awaitFrame()
{
    const long frame = m_frames;
    QElapsedTimer waited;
    waited.start();
    while (m_frames == frame && waited.elapsed() < 2'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Judged by the count and not by the time, so a frame that arrives just at the deadline still
    // counts.
    return m_frames != frame;
}

nlohmann::json Driver::type(std::string_view text)
{
    // One key a character, as a keyboard sends it: a character beyond 16 bits comes whole, never half a pair.
    for (const char32_t character : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // A character beyond 16 bits takes two units in a QString, so it has no key of its own and
        // travels as text.
        const int key = typed.size() == 1 ? keyOf(typed.front()) : int{Qt::Key_unknown};
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(&window(), type, key, Qt::NoModifier, typed);
    }
    return OK;
}

nlohmann::json Driver::key(const std::string& name)
{
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
    // Accepts a single chord such as `Ctrl+A`; a sequence such as `Ctrl+A, Ctrl+B` counts two and
    // is refused.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return failure("Unknown key: " + name);
    const QKeyCombination combination = sequence[0];
    const QString text = textOf(combination.key(), combination.keyboardModifiers());
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(&window(), type, combination.key(), combination.keyboardModifiers(), text);
    return OK;
}

nlohmann::json Driver::resize(const Arguments& arguments)
{
    const auto width = arguments.size() == 2 ? numberOf(arguments[0]) : std::nullopt;
    const auto height = arguments.size() == 2 ? numberOf(arguments[1]) : std::nullopt;
    if (!width || !height || *width < 1 || *height < 1)
        return failure("Give a size as W H");
    m_application.resize(static_cast<int>(*width), static_cast<int>(*height));
    // The window system answers later; the command is done when the stage has heard of it.
    const runtime::Stage& stage = m_application.stage();
    QElapsedTimer waited;
    waited.start();
    // Measured against the window's actual size and not the one asked for, so a window that
    // settles on another size still ends the wait.
    const auto followed = [&] { return QSize(stage.stageWidth(), stage.stageHeight()) == window().size(); };
    while (!followed() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return followed() ? OK : failure("The stage did not follow the window's new size");
}

nlohmann::json Driver::shot(const std::string& file)
{
    std::ofstream out(file, std::ios::binary);
    out << m_application.screenshot()->encodePng();
    // A failed opening or writing stays in the stream's state, and the flush brings out errors of
    // bytes still buffered, so this one test covers them all.
    return out.flush() ? OK : failure("Cannot write " + file);
}

nlohmann::json Driver::sounds() const
{
    const runtime::Mixer& mixer = runtime::Mixer::instance();
    nlohmann::json playing = nlohmann::json::array();
    for (const auto& channel : mixer.playing())
        playing.push_back({{"name", channel->sound().name()}, {"volume", channel->volume()}});
    return {{"playing", std::move(playing)}, {"played", mixer.played()}};
}

QWindow& Driver::window() const
{
    // Needs at least one top-level window, so input commands may come only once the client has
    // made its own.
    return *QGuiApplication::topLevelWindows().front();
}

} // namespace driver
