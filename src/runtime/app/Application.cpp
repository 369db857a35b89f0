/*
 * Ties Qt's event loop to the scheduler and the stage. Two single-shot timers do the work: one
 * runs due tasks and is set again from the scheduler's next due time, the other steps the stage
 * and paints at the frame rate. `run` installs the real clock, queues the opening of the window
 * and enters the loop. The destructor takes the clock and the waiting tasks away again while the
 * state, and Qt with it, still stands.
 */
#include "runtime/app/Application.h"

#include "runtime/app/Window.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Scheduler.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <QTimer>

#include <clocale>

namespace runtime {

namespace {

Application* s_current = nullptr;

std::unique_ptr<QGuiApplication> startQt(bool offScreen)
{
    if (offScreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt would abort.
    const auto variables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // One variable that is set is enough. The off-screen choice has set QT_QPA_PLATFORM by now, so
    // it passes here.
    if (std::all_of(variables.begin(), variables.end(), qEnvironmentVariableIsEmpty))
        throw std::runtime_error("There is no display to open a window on");
#endif
    // QGuiApplication keeps references to the count and the arguments for its whole life, so they
    // must outlive this call.
    static int count = 1;
    static char name[] = "plumaroo";
    static char* arguments[] = {name, nullptr};
    auto qt = std::make_unique<QGuiApplication>(count, arguments);
    // Qt takes over the user's locale, in which a real's point may be a comma.
    std::setlocale(LC_NUMERIC, "C");
    return qt;
}

void prepare(QTimer& timer, std::function<void()> onTimeOut)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(std::move(onTimeOut));
}

} // namespace

struct Application::State {
    explicit State(const Options& options)
        : qt(startQt(options.offScreen)),
          window(*stage, options.background),
          frameLength(1000.0 / std::clamp(options.frameRate, 1, 240))
    {
        prepare(taskTimer, [this] { runTasks(); });
        prepare(frameTimer, [this] { runFrame(); });
    }

    void startClock()
    {
        // A second `run` must not start the time anew, or the scheduler's clock would jump back.
        if (elapsed.isValid())
            return;
        elapsed.start();
        // The real clock goes on from the scheduler's own time, so that tasks queued earlier keep
        // their due times: at 500 now, 20 ms later reads 520.
        Scheduler::instance().setClock(
            {[this, start = Scheduler::instance().now()] { return start + elapsed.elapsed(); },
             &QDateTime::currentMSecsSinceEpoch, [this] { awaitTasks(); }});
    }

    void awaitTasks()
    {
        const Scheduler& scheduler = Scheduler::instance();
        // An overdue task gives 0, and a wait of over a minute is cut to one; `runTasks` then sets
        // the timer again for what is left.
        if (const auto due = scheduler.nextDue())
            taskTimer.start(static_cast<int>(std::clamp<Milliseconds>(*due - scheduler.now(), 0, 60'000)));
    }

    void runTasks()
    {
        Scheduler::instance().runDue();
        awaitTasks();
        window.requestUpdate();
    }

    void runFrame()
    {
        // Frames keep their beat; after a stall they go on from now, not in a burst.
        const auto now = static_cast<double>(elapsed.elapsed());
        // At 30 frames a second a frame lasts 33.3 ms. With nextFrame at 100 and now at 105, the
        // next is due at 133.3, in 28 ms; with now at 200 it is due at 233.3.
        nextFrame = now - nextFrame > frameLength ? now + frameLength : nextFrame + frameLength;
        frameTimer.start(std::max(0, qRound(nextFrame - now)));
        runGuarded([this] { stage->runFrame(); });
        window.paint();
    }

    // The order matters: Qt is made first and destroyed last, around the window and the timers,
    // and the stage exists before the window that refers to it.
    std::unique_ptr<QGuiApplication> qt;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Window window;
    QElapsedTimer elapsed;
    QTimer taskTimer;
    QTimer frameTimer;
    double frameLength;
    double nextFrame = 0;
};

Application::Application(const Options& options) : m_state(std::make_unique<State>(options))
{
    m_state->window.setTitle(QString::fromStdString(options.title));
    m_state->window.resize(options.width, options.height);
    m_state->stage->resize(options.width, options.height);
    s_current = this;
}

Application::~Application()
{
    // Waiting tasks may hold things that must end before Qt does.
    Scheduler::instance().setClock({});
    Scheduler::instance().reset();
    s_current = nullptr;
    // The painting threads end here, not while the program's statics are torn down around them.
    QThreadPool::globalInstance()->waitForDone();
}

Application* Application::current()
{
    return s_current;
}

Stage& Application::stage()
{
    return *m_state->stage;
}

int Application::run()
{
    m_state->startClock();
    later(this, [this] {
        m_state->window.open();
        m_state->frameTimer.start(0);
    });
    m_state->awaitTasks();
    return QGuiApplication::exec();
}

void Application::quit(int exitCode)
{
    // Qt ignores an exit while no loop runs; as a task, it waits for the loop that `run` starts.
    later(this, [exitCode] { QGuiApplication::exit(exitCode); });
}

void Application::resize(int width, int height)
{
    m_state->window.resize(width, height);
}

bool Application::fullScreen() const
{
    return m_state->window.fullScreen();
}

void Application::setFullScreen(bool fullScreen)
{
    m_state->window.setFullScreen(fullScreen);
}

std::shared_ptr<Surface> Application::screenshot()
{
    return m_state->window.screenshot();
}

} // namespace runtime
