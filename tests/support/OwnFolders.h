#pragma once

#include <filesystem>
#include <string>

namespace support {

/// Gives the process a home, temporary folder and XDG folders of its own, made afresh as test-files/NAME below the
/// build folder (or NAME below PLUMAROO_TEST_FILES, when that is set), so that what it and the programs it starts
/// write stays there and nothing of the user's is read. Gives the folder.
std::filesystem::path enterOwnFolders(const std::string& name);

} // namespace support
