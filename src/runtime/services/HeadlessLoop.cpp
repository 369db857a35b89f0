/*
 * Runs Qt's events and the scheduler's tasks in turns until a condition holds or the time is up.
 * The constructor supplies the application object that Qt needs, unless the process already has
 * one.
 */
#include "runtime/services/HeadlessLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace runtime {

HeadlessLoop::HeadlessLoop(bool withFonts)
{
    // Qt keeps references to the count and the arguments for as long as the application lives, so
    // they are static.
    static int count = 1;
    static char name[] = "plumaroo";
    static char* arguments[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (!withFonts) {
        m_application = std::make_unique<QCoreApplication>(count, arguments);
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QGuiApplication>(count, arguments);
}

HeadlessLoop::~HeadlessLoop() = default;

bool HeadlessLoop::runUntil(const std::function<bool()>& condition, Milliseconds timeout)
{
    auto& scheduler = Scheduler::instance();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(std::chrono::milliseconds(timeout));
    while (!condition()) {
        if (!deadline.isActive())
            return false;
        const auto due = scheduler.nextDue();
        // With nothing due the loop may sleep until an event comes, at the latest the deadline's
        // own timeout; a due task makes it poll instead.
        const bool idle = !due || *due > scheduler.now();
        QCoreApplication::processEvents(idle ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        // Without a running event loop, processEvents leaves deferred deletions alone, so objects
        // given to deleteLater are freed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scheduler.runDue();
    }
    return true;
}

} // namespace runtime
