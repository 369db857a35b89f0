#pragma once

#include "runtime/app/Application.h"

#include <optional>
#include <string_view>

namespace game {

/// The client's command line, shared by the game and its off-screen twin.
class MainOptions {
public:
    /// Fills `runtime::Environment::current()`. Gives an exit code when the program is to stop at once: after
    /// `--help` or `--version`, or with one line naming a bad option.
    static std::optional<int> read(int argc, const char* const* argv, std::string_view description);

    /// The window that the game opens in.
    static runtime::Application::Options window(bool offScreen);

    /// Opens the window with `Main` in it and runs until the window closes; gives the exit code.
    static int run(runtime::Application& application);
};

} // namespace game
