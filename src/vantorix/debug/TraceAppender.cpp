/*
 * Writes errors and warnings to standard error as type, reporter and message, and ignores other
 * entries.
 */
#include "vantorix/debug/TraceAppender.h"

#include "vantorix/debug/LogEntry.h"

#include <cstdio>

namespace vantorix {

void TraceAppender::addLogMessage(const std::string& type, const std::string& reporter, const std::string& message)
{
    // `type` is a `std::string`, so this compares text, not pointers.
    if (type == LogEntry::ERROR || type == LogEntry::WARNING)
        std::fprintf(stderr, "%s %s: %s\n", type.c_str(), reporter.c_str(), message.c_str());
}

} // namespace vantorix
