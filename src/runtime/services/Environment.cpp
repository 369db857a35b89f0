/*
 * Finds the folders and settings that the program runs with. A folder set on the shared instance
 * wins; otherwise the data and key folders come from the XDG variables or HOME, and the share
 * folder from where the running binary lies.
 */
#include "runtime/services/Environment.h"

#include "runtime/core/Strings.h"

#include <cstdlib>
#include <filesystem>

namespace runtime {

namespace {

std::string xdgFolder(const char* variable, const std::string& belowHome)
{
    // The XDG rules call for absolute paths, so a relative or empty value counts as unset.
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return std::string(folder) + "/plumaroo";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + belowHome + "/plumaroo";
}

} // namespace

Environment& Environment::current()
{
    static Environment environment;
    return environment;
}

std::string Environment::dataFolder() const
{
    return profileFolder.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : profileFolder;
}

std::string Environment::keyFolder() const
{
    return profileFolder.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") : profileFolder;
}

std::string Environment::shareFolder() const
{
    if (!installFolder.empty())
        return installFolder;
    // A binary at /opt/game/bin/x gives /opt/game/share/plumaroo: the first parent_path drops the
    // file name, the second its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/plumaroo";
}

std::string Environment::setting(const std::string& name, const std::string& fallback)
{
    // A variable that is set but empty gives the empty string, not the fallback.
    const char* value = std::getenv(("PLUMAROO_" + toUpper(name)).c_str());
    return value ? value : fallback;
}

} // namespace runtime
