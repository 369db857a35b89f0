#pragma once

#include <string>

namespace vantorix {

/// A destination of log entries.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void addLogMessage(const std::string& type, const std::string& reporter, const std::string& message) = 0;
};

} // namespace vantorix
