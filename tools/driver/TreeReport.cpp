#include "driver/TreeReport.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace driver {

namespace {

std::string pathOf(const runtime::Node& node, const std::string& parentPath)
{
    return node.name().empty() ? parentPath : parentPath.empty() ? node.name() : parentPath + "." + node.name();
}

/// How far letters may reach past what shows them, in window pixels, before they count as cut.
constexpr double CUT_TOLERANCE = 1.0;

bool inside(const runtime::Rect& inner, const runtime::Rect& outer)
{
    return inner.x >= outer.x - CUT_TOLERANCE && inner.y >= outer.y - CUT_TOLERANCE &&
           inner.right() <= outer.right() + CUT_TOLERANCE && inner.bottom() <= outer.bottom() + CUT_TOLERANCE;
}

/// Whether the field does not show its text whole: cut short, a single line taller than its box, or letters that the
/// masks above it hide. `shown` is what those masks leave of the window.
bool isCut(const runtime::TextField& field, const std::optional<runtime::Rect>& shown)
{
    if (field.cut())
        return true;
    if (field.length() == 0)
        return false;
    const runtime::Matrix toWindow = field.globalMatrix();
    const runtime::Rect box = toWindow.mapRect(field.contentBounds());
    runtime::Rect text = toWindow.mapRect(field.textBounds());
    // Wrapped lines beyond the box are what cut() counts, and a scrolled field shows its lines in turn.
    if (field.flow() == runtime::TextFlow::Wrapped)
        text = text.intersected(box);
    else if (!inside(text, box))
        return true;
    return shown && !inside(text, *shown);
}

struct Walk {
    nlohmann::json nodes = nlohmann::json::array();

    void visit(runtime::Node& node, const std::string& parentPath, bool parentPassesInput,
               std::optional<runtime::Rect> shown)
    {
        if (!node.visible())
            return;
        if (const auto& mask = node.mask()) {
            const runtime::Rect masked = node.globalMatrix().mapRect(*mask);
            shown = shown ? shown->intersected(masked) : masked;
        }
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
                             {"cut", field && isCut(*field, shown)}});
        }
        if (runtime::Container* container = node.asContainer()) {
            const bool passes = parentPassesInput && container->childrenTakeInput();
            for (const auto& child : container->children())
                visit(*child, path, passes, shown);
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
        walk.visit(*child, {}, stage.childrenTakeInput(), std::nullopt);
    return {{"nodes", std::move(walk.nodes)}};
}

} // namespace driver
