#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace runtime {
class Node;
class Stage;
} // namespace runtime

namespace driver {

/// Every visible node with a name, a symbol or a text, back to front, in window pixels.
nlohmann::json treeReport(runtime::Stage& stage);

/// The first visible node that the report would list under this path, or null.
std::shared_ptr<runtime::Node> findNode(runtime::Stage& stage, const std::string& path);

} // namespace driver
