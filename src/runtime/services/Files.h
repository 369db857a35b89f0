#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file whole or not at all, making its folders. Only the owner can read it.
bool writePrivateFile(const std::string& path, std::string_view bytes);
/// Renames a damaged file to the first free "<path>.corrupt", "<path>.corrupt2", ..., so that it can be rescued.
void setAside(const std::string& path);
/// True when the file is gone afterwards.
bool removeFile(const std::string& path);

} // namespace runtime
