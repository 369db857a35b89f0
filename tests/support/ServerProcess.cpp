#include "support/ServerProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

ServerProcess::ServerProcess(const std::string& rules)
    : m_rules(rules), m_folder(std::filesystem::temp_directory_path().string() + "/plumaroo-server-XXXXXX")
{
    if (!mkdtemp(m_folder.data()))
        throw std::runtime_error("Cannot make " + m_folder);
    start("127.0.0.1:0");
}

void ServerProcess::start(const std::string& address)
{
    std::vector<std::string> command{
        ChildProcess::besideTests("plumaroo-server"), "--listen", address, "--data", m_folder + "/data", "--sandbox"};
    if (!m_rules.empty()) {
        const std::string file = m_folder + "/rules.toml";
        std::ofstream(file) << m_rules;
        command.insert(command.end(), {"--rules", file});
    }
    m_process = std::make_unique<ChildProcess>(command);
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
    kill();
    const auto scheme = m_url.find("://");
    start(m_url.substr(scheme == std::string::npos ? 0 : scheme + 3));
}

ServerProcess::~ServerProcess()
{
    m_process.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace support
