#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace tools {

/// Reads a tool's command line. Gives the exit code when the tool stops at once: after its help or version, or after
/// a mistake, which it names in one line.
std::optional<int> readCommandLine(CLI::App& app, int count, const char* const* arguments);

} // namespace tools
