#pragma once

namespace vantorix {

class ClassRegistry;
class IOCManager;

/// Adds the toolkit's classes, with the members the wiring fills, to a registry.
void addToolkitClasses(ClassRegistry& classes);
/// Adds the classes and registers the toolkit's interfaces to them; a later configuration may register others.
void wireToolkit(IOCManager& manager);

} // namespace vantorix
