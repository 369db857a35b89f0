#pragma once

namespace vantorix {
class ClassRegistry;
}

namespace game {

/// Adds the service adapters to the classes that the wiring may build, with the members it may fill.
void addServiceClasses(vantorix::ClassRegistry& classes);

} // namespace game
