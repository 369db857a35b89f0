/*
 * Finds shipped files from the running program's own place: /opt/game/bin/run leads to
 * /opt/game/share/plumaroo.
 */
#include "runtime/core/Installation.h"

#include <filesystem>

namespace runtime {

std::string installedPath(std::string_view relativePath)
{
    static const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix / "share/plumaroo" / relativePath;
}

} // namespace runtime
