/*
 * Makes the data folder if needed and holds an exclusive lock on a file inside it.
 */
#include "server/storage/DataFolder.h"

#include <sys/file.h>

#include <filesystem>

namespace server {

DataFolder::DataFolder(const std::string& path) : m_path(path)
{
    // True only when the folder was newly made, so an existing one keeps its permissions.
    if (std::filesystem::create_directories(path))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    m_lock.reset(std::fopen((path + "/lock").c_str(), "we"));
    if (!m_lock)
        throw std::runtime_error("cannot write to the data folder " + path);
    // A lock held elsewhere fails at once instead of waiting.
    if (flock(fileno(m_lock.get()), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another server holds the data folder " + path);
}

} // namespace server
