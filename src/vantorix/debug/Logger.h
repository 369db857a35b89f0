#pragma once

#include "vantorix/debug/ILogAppender.h"
#include "vantorix/debug/LogEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace vantorix {

/// Turns reports into log entries and hands them to the appenders, holding the latest ones back until `startup`.
class Logger {
public:
    static constexpr std::size_t MAX_PENDING_ENTRIES = 256;

    void registerListener(std::shared_ptr<ILogAppender> appender);
    void unregisterListener(const std::shared_ptr<ILogAppender>& appender);
    void startup();
    /// Silences the logger for good.
    void disable();

    void print(Reporter reporter, std::string_view message);
    void info(Reporter reporter, std::string_view method, std::string_view message);
    void debug(Reporter reporter, std::string_view method, std::string_view message);
    void warn(Reporter reporter, std::string_view method, std::string_view message);
    void error(Reporter reporter, std::string_view method, std::string_view message);
    void printCustom(Reporter reporter, std::string_view method, std::string_view message, std::string_view type);

    /// Empty: the runtime keeps no stack traces.
    static std::string getCallStack() { return {}; }

private:
    void process(LogEntry entry);

    bool m_started = false;
    bool m_disabled = false;
    std::vector<std::shared_ptr<ILogAppender>> m_listeners;
    std::deque<LogEntry> m_pendingEntries;
};

} // namespace vantorix
