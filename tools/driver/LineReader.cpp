/*
 * Splits standard input into lines from within the event loop: each activation of the notifier
 * appends one chunk to m_pending, and each completed line goes to m_onLine while an unfinished
 * tail waits for a later read.
 */
#include "driver/LineReader.h"

#include <unistd.h>

namespace driver {

LineReader::LineReader(std::function<void(std::string_view)> onLine, std::function<void()> onEnd)
    : m_onLine(std::move(onLine)), m_onEnd(std::move(onEnd))
{
    m_notifier.setEnabled(false);
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { read(); });
}

void LineReader::start()
{
    if (!std::exchange(m_started, true))
        m_notifier.setEnabled(true);
}

void LineReader::read()
{
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        m_notifier.setEnabled(false);
        return m_onEnd();
    }
    m_pending.append(buffer, static_cast<std::size_t>(count));
    // A command may run the event loop, which must not hand this reader the next line meanwhile.
    m_notifier.setEnabled(false);
    for (auto end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
        // A copy, because erasing from m_pending would change the text under a view that m_onLine
        // is still using.
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        m_onLine(line);
    }
    m_notifier.setEnabled(true);
}

} // namespace driver
