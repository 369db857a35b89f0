#pragma once

#include "game/AssetManager.h"
#include "game/layout/PopupLayoutManager.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"

namespace game::challenges {

/// A popup of a symbol of a bundle slot, centred, not modal; null without popups or art. The challenge screens show
/// theirs so, and some of the lobby's.
template <class T = Popup>
std::shared_ptr<T> showPopup(int slot, const std::string& symbol, std::string_view layer, bool overlay = true)
{
    auto* popups = PopupLayoutManager::instance();
    const auto ui = vantorix::services().getUIManager();
    const auto* assets = AssetManager::instance();
    const auto bundle = assets ? assets->getAsset(slot) : nullptr;
    if (!popups || !ui || !bundle)
        return nullptr;
    return popups->createPopup<T>(nullptr, ui->factory()->createUIContainer(bundle.get(), symbol),
                                  PopupLayoutManager::ALIGN_CENTER_CENTER, overlay, false, layer);
}

} // namespace game::challenges
