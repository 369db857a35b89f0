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
    std::vector<std::string> command{ChildProcess::besideTests("plumaroo-server"),
                                     "--listen",
                                     "127.0.0.1:0",
                                     "--data",
                                     m_folder + "/data",
                                     "--sandbox"};
    if (!rules.empty()) {
        const std::string file = m_folder + "/rules.toml";
        std::ofstream(file) << rules;
        command.insert(command.end(), {"--rules", file});
    }
    m_process = std::make_unique<ChildProcess>(command);
    const auto line = m_process->readLine(secondsFromNow(20)).value_or("");
    const std::string prefix = "listening on ";
    if (!line.starts_with(prefix))
        throw std::runtime_error("The server said " + line);
    m_url = line.substr(prefix.size());
}

ServerProcess::~ServerProcess()
{
    m_process.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace support
