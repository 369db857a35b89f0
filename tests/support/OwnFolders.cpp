#include "support/OwnFolders.h"

#include <algorithm>
#include <cstdlib>

namespace support {

namespace {

void put(const char* variable, const std::filesystem::path& value)
{
    ::setenv(variable, value.c_str(), 1);
}

} // namespace

std::filesystem::path enterOwnFolders(const std::string& name)
{
    std::string folderName = name;
    // A parameterised test's name has slashes in it.
    std::replace(folderName.begin(), folderName.end(), '/', '-');
    const char* root = std::getenv("PLUMAROO_TEST_FILES");
    std::filesystem::path folder = std::filesystem::path(root && *root ? root : PLUMAROO_TEST_FILES) / folderName;
    std::filesystem::remove_all(folder);
    const auto home = folder / "home";
    const auto tmp = folder / "tmp";
    const auto runtime = folder / "runtime";
    for (const auto& made : {home, tmp, runtime})
        std::filesystem::create_directories(made);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    put("HOME", home);
    put("XDG_DATA_HOME", home / ".local/share");
    put("XDG_STATE_HOME", home / ".local/state");
    put("XDG_CONFIG_HOME", home / ".config");
    put("XDG_CACHE_HOME", home / ".cache");
    put("XDG_RUNTIME_DIR", runtime);
    // Where the system's files are looked up, without what a desktop adds of the user's own.
    put("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    put("XDG_CONFIG_DIRS", "/etc/xdg");
    put("TMPDIR", tmp);
    put("TEST_TMPDIR", tmp);
    return folder;
}

} // namespace support
