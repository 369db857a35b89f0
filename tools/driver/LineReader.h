#pragma once

#include "runtime/core/Object.h"

#include <QSocketNotifier>

#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace driver {

/// Reads whole lines of standard input as they arrive, without a thread.
class LineReader : public runtime::Object {
public:
    LineReader(std::function<void(std::string_view)> onLine, std::function<void()> onEnd);

    /// Once the window is open, which the stage's first resize tells.
    void start();

private:
    void read();

    QSocketNotifier m_notifier{STDIN_FILENO, QSocketNotifier::Read};
    std::function<void(std::string_view)> m_onLine;
    std::function<void()> m_onEnd;
    std::string m_pending;
    bool m_started = false;
};

} // namespace driver
