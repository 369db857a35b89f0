#include "driver/TreeReport.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <nlohmann/json.hpp>

namespace driver {

namespace {

std::string pathOf(const runtime::Node& node, const std::string& parentPath)
{
    return node.name().empty() ? parentPath : parentPath.empty() ? node.name() : parentPath + "." + node.name();
}

struct Walk {
    nlohmann::json nodes = nlohmann::json::array();

    void visit(runtime::Node& node, const std::string& parentPath, bool parentPassesInput)
    {
        if (!node.visible())
            return;
        const std::string path = pathOf(node, parentPath);
        const auto* clip = dynamic_cast<const runtime::Clip*>(&node);
        const auto* field = dynamic_cast<const runtime::TextField*>(&node);
        const std::string symbol = clip ? clip->symbol() : std::string();
        const std::string text = field ? field->text() : std::string();
        if (!node.name().empty() || !symbol.empty() || !text.empty()) {
            const runtime::Rect rect = node.bounds(node.globalMatrix());
            nodes.push_back({{"path", path},
                             {"symbol", symbol},
                             {"text", text},
                             {"frame", clip ? clip->currentFrame() : 1},
                             {"rect", {rect.x, rect.y, rect.width, rect.height}},
                             {"input", parentPassesInput && node.takesInput() && node.isInteractive()},
                             {"cut", field && field->cut()}});
        }
        if (runtime::Container* container = node.asContainer()) {
            const bool passes = parentPassesInput && container->childrenTakeInput();
            for (const auto& child : container->children())
                visit(*child, path, passes);
        }
    }
};

/// Looks down only the branches whose path leads to the one wanted.
std::shared_ptr<runtime::Node> find(const std::shared_ptr<runtime::Node>& node, const std::string& parentPath,
                                    const std::string& wanted)
{
    if (!node->visible())
        return nullptr;
    const std::string path = pathOf(*node, parentPath);
    if (path == wanted)
        return node;
    const bool leads = path.empty() || (wanted.starts_with(path) && wanted[path.size()] == '.');
    if (runtime::Container* container = node->asContainer(); container && leads) {
        for (const auto& child : container->children()) {
            if (auto found = find(child, path, wanted))
                return found;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<runtime::Node> findNode(runtime::Stage& stage, const std::string& path)
{
    for (const auto& child : stage.children()) {
        if (auto found = find(child, {}, path))
            return found;
    }
    return nullptr;
}

nlohmann::json treeReport(runtime::Stage& stage)
{
    Walk walk;
    for (const auto& child : stage.children())
        walk.visit(*child, {}, stage.childrenTakeInput());
    return {{"nodes", std::move(walk.nodes)}};
}

} // namespace driver
