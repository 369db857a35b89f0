#include "driver/PopupReport.h"

#include "game/layout/PopupLayoutManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "vantorix/ui/components/UIContainer.h"

#include <nlohmann/json.hpp>

namespace driver {

namespace {

/// Whether the node and every container above it show.
bool showsWhole(const runtime::Node& node)
{
    for (const runtime::Node* at = &node; at; at = at->parent())
        if (!at->visible())
            return false;
    return true;
}

/// The frame is what the popup draws, without the guide that aligns it, in window pixels.
nlohmann::json entry(const std::string& symbol, const std::string& layer, const runtime::Rect& frame, bool turns)
{
    return {{"symbol", symbol},
            {"layer", layer},
            {"frame", {frame.x, frame.y, frame.width, frame.height}},
            {"takesTurns", turns}};
}

} // namespace

nlohmann::json popupReport(runtime::Stage& stage)
{
    nlohmann::json popups = nlohmann::json::array();
    if (const auto* manager = game::PopupLayoutManager::instance())
        for (const auto& [popup, turns] : manager->shownPopups()) {
            const auto content = popup->uiContainer()->content();
            if (!content || !showsWhole(*content))
                continue;
            const auto* clip = dynamic_cast<const runtime::Clip*>(content.get());
            const runtime::Rect frame = game::PopupLayoutManager::frameOf(*popup, stage);
            popups.push_back(entry(clip ? clip->symbol() : content->name(), popup->popupLayer(), frame, turns));
        }
    // The device's own dialogs and banners lie above the game, each a notice that takes its turn.
    for (const auto& layer : stage.children())
        if (layer->name() == "standInDialogs" && layer->visible())
            for (const auto& dialog : layer->asContainer()->children())
                if (dialog->visible() && dialog->name() != "scrim")
                    popups.push_back(
                        entry(dialog->name(), layer->name(), dialog->bounds(dialog->globalMatrix()), true));
    return {{"popups", std::move(popups)}};
}

} // namespace driver
