/*
 * Gathers the stateless helpers that the notice controllers share. They reach the running match
 * through GameplayManager and the interface and sound services through the service resolver,
 * looking them up at each call, so nothing is kept between matches.
 */
#include "game/gameplay/indications/Notices.h"

#include "game/gameplay/GameplayManager.h"
#include "game/gameplay/canvas/CanvasController.h"
#include "game/gameplay/display/CanvasView.h"
#include "game/gameplay/tools/ToolsController.h"
#include "runtime/display/Container.h"
#include "runtime/display/Tween.h"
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
    // Only the movie branch yields a UIMovie, which a view must have to play its clip.
    if (asMovie)
        return factory.create<vantorix::UIMovie>(vantorix::UIMovie::INTERFACE, asset, symbol);
    return factory.createUIContainer(asset, symbol);
}

CanvasView* Notices::drawingArea()
{
    auto* match = GameplayManager::current();
    // A match that is not active counts as none here, while toolBar() asks only whether a match
    // exists.
    const auto view = match && match->isActive() ? match->canvasController()->view() : nullptr;
    // The cast gives null both for a missing view and for one of another class.
    return dynamic_cast<CanvasView*>(view.get());
}

vantorix::UIContainer* Notices::toolBar()
{
    auto* match = GameplayManager::current();
    const auto view = match ? match->toolsController()->view() : nullptr;
    return view ? view->uiContainer().get() : nullptr;
}

void Notices::playSound(const std::string& name)
{
    // Without a sound manager the call does nothing.
    if (const auto sounds = vantorix::services().getSoundManager())
        sounds->playSFX(name);
}

// The popup must have its container, which is dereferenced here. The callback is handed to the
// tween to run after the flight, so work that depends on the landing belongs in it.
void Notices::flyIntoSlot(const View& popup, runtime::Point target, std::function<void()> landed)
{
    constexpr double SECONDS = 0.5;
    constexpr double LANDED = 0.25;
    using vantorix::UIComponent;
    // The cast names UIComponent as the target type, the class whose getters and setters the steps
    // below use.
    runtime::Tween::on(static_cast<UIComponent&>(*popup.uiContainer()), SECONDS)
        .to(&UIComponent::x, &UIComponent::setX, target.x)
        .to(&UIComponent::y, &UIComponent::setY, target.y)
        .to(&UIComponent::alpha, &UIComponent::setAlpha, LANDED)
        .to(&UIComponent::scaleX, &UIComponent::setScaleX, LANDED)
        .to(&UIComponent::scaleY, &UIComponent::setScaleY, LANDED)
        .then(std::move(landed));
}

void Notices::passPointerThrough(const View& view)
{
    // A view without a display is left alone. Both switches are needed: one covers the display
    // itself, the other its children.
    if (const auto& display = view.display()) {
        display->setTakesInput(false);
        display->setChildrenTakeInput(false);
    }
}

} // namespace game
