#pragma once

#include <nlohmann/json_fwd.hpp>

namespace runtime {
class Stage;
}

namespace driver {

/// Every popup that shows, in the order of placing, in window pixels: the game's, with their layer and whether they
/// take turns with the others, and the stand-in dialogs of the device over them.
nlohmann::json popupReport(runtime::Stage& stage);

} // namespace driver
