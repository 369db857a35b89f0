/*
 * Runs the server as a child process on a temporary folder and learns its address from the first
 * line it prints. Data and rules lie in that folder, outside the process, so kill() followed by
 * restart() brings the server back on the same state and port.
 */
#include "support/ServerProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

ServerProcess::ServerProcess(const std::string& rules)
    : m_folder(std::filesystem::temp_directory_path().string() + "/plumaroo-server-XXXXXX")
{
    if (!mkdtemp(m_folder.data()))
        throw std::runtime_error("Cannot make " + m_folder);
    if (!rules.empty()) {
        m_rules = m_folder + "/rules.toml";
        std::ofstream(m_rules) << rules;
    }
    // Port 0 lets the system pick a free port, which start() then reads back.
    start("127.0.0.1:0");
}

ServerProcess::~ServerProcess()
{
    // The server ends before its folder goes, or it could still write there.
    m_process.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void ServerProcess::start(const std::string& address)
{
    std::vector<std::string> command{
        ChildProcess::besideTests("plumaroo-server"), "--listen", address, "--data", m_folder + "/data", "--sandbox"};
    if (!m_rules.empty())
        command.insert(command.end(), {"--rules", m_rules});
    m_process = std::make_unique<ChildProcess>(command);
    // Silence for 20 seconds reads as an empty line and fails the prefix check below.
    const auto line = m_process->readLine(secondsFromNow(20)).value_or("");
    const std::string prefix = "listening on ";
    if (!line.starts_with(prefix))
        throw std::runtime_error("The server said " + line);
    m_url = line.substr(prefix.size());
}

void ServerProcess::kill()
{
    m_process.reset();
}

void ServerProcess::restart()
{
    if (m_process)
        throw std::logic_error("The server still runs");
    // "http://127.0.0.1:PORT"
    const std::string address = m_url.substr(m_url.find("//") + 2);
    start(address);
}

bool ServerProcess::running()
{
    return m_process && !m_process->exited();
}

} // namespace support
