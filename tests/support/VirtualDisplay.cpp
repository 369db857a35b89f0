#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace support {

std::unique_ptr<VirtualDisplay> VirtualDisplay::start()
{
    const auto program = ChildProcess::find("Xvfb");
    if (!program)
        return nullptr;
    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay(*program));
    const auto number = display->m_server.readLine(secondsFromNow(30));
    if (!number)
        throw std::runtime_error("Xvfb did not start");
    display->m_name = ":" + *number;
    ::setenv("DISPLAY", display->m_name.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return display;
}

VirtualDisplay::VirtualDisplay(const std::string& program)
    : m_server({program, "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"})
{
}

VirtualDisplay::~VirtualDisplay()
{
    // Killed outright, it would leave them behind; the child's own end kills it if it does not stop in time.
    ::kill(m_server.pid(), SIGTERM);
    m_server.wait(secondsFromNow(10));
}

} // namespace support
