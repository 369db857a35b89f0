#include "runtime/services/HeadlessLoop.h"

#include <QCoreApplication>
#include <QTimer>

namespace runtime {

HeadlessLoop::HeadlessLoop()
{
    static int count = 1;
    static char name[] = "plumaroo";
    static char* arguments[] = {name, nullptr};
    if (!QCoreApplication::instance())
        m_application = std::make_unique<QCoreApplication>(count, arguments);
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
        const bool idle = !due || *due > scheduler.now();
        QCoreApplication::processEvents(idle ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scheduler.runDue();
    }
    return true;
}

} // namespace runtime
