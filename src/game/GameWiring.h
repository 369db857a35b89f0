#pragma once

#include <string_view>

namespace vantorix {
class ClassRegistry;
}

namespace game {

/// The game's object wiring: which class stands behind each interface name, and the classes that it may build.
class GameWiring {
public:
    GameWiring() = delete;

    /// The wiring configuration that ships inside the program.
    static std::string_view configuration();
    /// Adds the toolkit's classes and the shell's to the registry; the service adapters add their own.
    static void addClasses(vantorix::ClassRegistry& classes);
};

} // namespace game
