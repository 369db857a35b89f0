#pragma once

#include <string_view>

namespace vantorix {

class ClassRegistry;
class IOCManager;

/// Adds the toolkit's classes, with the members the wiring fills, to a registry.
void addToolkitClasses(ClassRegistry& classes);
/// The toolkit's rows of a wiring configuration, without the enclosing element, for a program's own configuration.
std::string_view toolkitWiring();
/// Adds the classes and registers the toolkit's interfaces to them; a later configuration may register others.
void wireToolkit(IOCManager& manager);

} // namespace vantorix
