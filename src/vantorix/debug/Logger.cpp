/*
 * Funnels every report through `process`, which queues it before `startup`, passes it to the
 * registered appenders afterwards, and drops it once the logger is disabled. Appenders registered
 * before `startup` therefore receive the queued entries too.
 */
#include "vantorix/debug/Logger.h"

#include "vantorix/debug/TraceAppender.h"
#include "vantorix/util/Description.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vantorix {

void Logger::registerListener(std::shared_ptr<ILogAppender> appender)
{
    // A null or already registered appender is ignored, so no appender gets an entry twice.
    if (!m_disabled && appender && std::find(m_listeners.begin(), m_listeners.end(), appender) == m_listeners.end())
        m_listeners.push_back(std::move(appender));
}

void Logger::unregisterListener(const std::shared_ptr<ILogAppender>& appender)
{
    std::erase(m_listeners, appender);
}

void Logger::startup()
{
    if (m_started || m_disabled)
        return;
    registerListener(std::make_shared<TraceAppender>());
    // Must be set before the replay, or `process` would put the entries back into the queue.
    m_started = true;
    // The exchange empties the member first; a report made by an appender during the replay is
    // delivered at once, ahead of the entries still waiting.
    for (LogEntry& entry : std::exchange(m_pendingEntries, {}))
        process(std::move(entry));
}

void Logger::disable()
{
    m_pendingEntries.clear();
    m_listeners.clear();
    m_started = false;
    // Nothing clears this flag, and both `startup` and `registerListener` give up when it is set.
    m_disabled = true;
}

void Logger::print(Reporter reporter, std::string_view message)
{
    process({.reporter = reporter, .message = std::string(message), .type = LogEntry::MESSAGE});
}

void Logger::info(Reporter reporter, std::string_view method, std::string_view message)
{
    printCustom(reporter, method, message, LogEntry::INFO);
}

void Logger::debug(Reporter reporter, std::string_view method, std::string_view message)
{
    printCustom(reporter, method, message, LogEntry::DEBUG);
}

void Logger::warn(Reporter reporter, std::string_view method, std::string_view message)
{
    printCustom(reporter, method, message, LogEntry::WARNING);
}

void Logger::error(Reporter reporter, std::string_view method, std::string_view message)
{
    printCustom(reporter, method, message, LogEntry::ERROR);
}

void Logger::printCustom(Reporter reporter, std::string_view method, std::string_view message, std::string_view type)
{
    // Method "load" and message "done" become "load - done"; `print` skips this and keeps its
    // message bare.
    process({reporter, std::string(method), fmt::format("{} - {}", method, message), std::string(type)});
}

void Logger::process(LogEntry entry)
{
    if (m_disabled)
        return;
    if (!m_started) {
        // When the queue is full the oldest entry gives way: the 257th report pushes out the
        // first.
        if (m_pendingEntries.size() == MAX_PENDING_ENTRIES)
            m_pendingEntries.pop_front();
        m_pendingEntries.push_back(std::move(entry));
        return;
    }
    const std::string reporter = entry.reporter.type ? className(*entry.reporter.type) : "";
    // A copy, since an appender may register or unregister while it is called.
    for (const auto& listener : std::vector(m_listeners))
        listener->addLogMessage(entry.type, reporter, entry.message);
}

} // namespace vantorix
