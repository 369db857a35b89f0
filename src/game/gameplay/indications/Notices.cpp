#include "game/gameplay/indications/Notices.h"

#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/indications/IndicationsDelegate.h"
#include "runtime/display/Container.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

std::shared_ptr<vantorix::UIContainer> Notices::build(vantorix::ContentAsset* asset, const std::string& symbol,
                                                      bool asMovie)
{
    auto& factory = *vantorix::services().getUIManager()->factory();
    if (asMovie)
        return factory.create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, asset, symbol);
    return factory.createUIContainer(asset, symbol);
}

runtime::Object* Notices::drawingArea(IndicationsDelegate* delegate)
{
    return delegate ? delegate->canvasView() : nullptr;
}

void Notices::playSound(const std::string& name)
{
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->playSFX(name);
}

void Notices::passPointerThrough(const View& view)
{
    if (const auto& display = view.display()) {
        display->setTakesInput(false);
        display->setChildrenTakeInput(false);
    }
}

} // namespace game
