#pragma once

#include <nlohmann/json_fwd.hpp>

namespace runtime {
class Stage;
}

namespace driver {

/// Every visible node with a name, a symbol or a text, back to front, in window pixels.
nlohmann::json treeReport(runtime::Stage& stage);

} // namespace driver
