#pragma once

namespace vantorix {
class IOCManager;
}

namespace game {

/// Registers the service adapters with the wiring, under the interface names that the locator asks for.
void wireServices(vantorix::IOCManager& manager);

} // namespace game
