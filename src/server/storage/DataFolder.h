#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace server {

/// The folder of a server's state, held against other servers for as long as this lives.
class DataFolder {
public:
    explicit DataFolder(const std::string& path);

    std::string databaseFile() const { return m_path + "/plumaroo.db"; }

private:
    std::string m_path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_lock{nullptr, &std::fclose};
};

} // namespace server
