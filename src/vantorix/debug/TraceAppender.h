#pragma once

#include "vantorix/debug/ILogAppender.h"

namespace vantorix {

/// Writes errors and warnings to standard error; other entries carry players' messages and are left out.
class TraceAppender : public ILogAppender {
public:
    void addLogMessage(const std::string& type, const std::string& reporter, const std::string& message) override;
};

} // namespace vantorix
