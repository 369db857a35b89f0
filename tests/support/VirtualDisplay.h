#pragma once

#include "support/ChildProcess.h"

#include <memory>
#include <string>

namespace support {

/// A virtual X display, on which the test's process and the programs it starts open real windows.
class VirtualDisplay {
public:
    /// Starts Xvfb and points DISPLAY at it, with Qt's platform for X; nothing when Xvfb is not installed.
    static std::unique_ptr<VirtualDisplay> start();
    /// Ends Xvfb as a signal to end asks it to, so that it takes its socket and lock file out of /tmp.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// As DISPLAY names it, ":N".
    const std::string& name() const { return m_name; }

private:
    explicit VirtualDisplay(const std::string& program);

    ChildProcess m_server;
    std::string m_name;
};

} // namespace support
