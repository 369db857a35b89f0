#pragma once

#include "runtime/core/Scheduler.h"

class QCoreApplication;

namespace runtime {

/// Drives requests, sockets and due tasks in a program that has no window, such as a test or a benchmark.
class HeadlessLoop {
public:
    /// With `withFonts`, lays out and paints text too, on an off-screen display.
    explicit HeadlessLoop(bool withFonts = false);
    ~HeadlessLoop();

    /// False when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, Milliseconds timeout = 60'000);

private:
    std::unique_ptr<QCoreApplication> m_application;
};

} // namespace runtime
