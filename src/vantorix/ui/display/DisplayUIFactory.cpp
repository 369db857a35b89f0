/*
 * Builds a widget in a fixed order: get a clip, have the wiring make the class registered for the
 * interface, hand the wiring to a container, then initialise it. The public creators differ in the
 * interface they ask for, the cast of the result and whether the wiring is handed down.
 */
#include "vantorix/ui/display/DisplayUIFactory.h"

#include "runtime/display/Clip.h"
#include "vantorix/content/assets/ContentAsset.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <fmt/format.h>

namespace vantorix {

std::shared_ptr<UIComponent> DisplayUIFactory::build(std::string_view interfaceName, ContentAsset* asset,
                                                     const std::string& symbol, bool handDown)
{
    auto* manager = iocManager();
    if (!manager)
        throw std::logic_error("The widget factory has no wiring");
    std::shared_ptr<runtime::Object> clip = asset ? asset->instantiateSubcomponent(symbol) : nullptr;
    // Falls back to the wired Clip class, then to a plain clip, so there is an owner to pass in
    // every case.
    if (!clip)
        clip = manager->instantiateObject("Clip");
    if (!clip)
        clip = std::make_shared<runtime::Clip>();
    auto widget = manager->instantiateObject<UIComponent>(interfaceName, clip.get());
    if (!widget)
        throw std::runtime_error(
            fmt::format(R"(No widget class is wired for {}, asked for with symbol "{}")", interfaceName, symbol));
    // Comes before `initComponent`, so that a container already has the wiring there.
    if (auto* container = dynamic_cast<UIContainer*>(widget.get()); container && handDown)
        container->setIocManager(manager);
    widget->initComponent();
    return widget;
}

std::shared_ptr<UIComponent> DisplayUIFactory::createUIComponent(std::string_view interfaceName, ContentAsset* asset,
                                                                 const std::string& symbol)
{
    return build(interfaceName, asset, symbol, true);
}

std::shared_ptr<UIContainer> DisplayUIFactory::createUIContainer(ContentAsset* asset, const std::string& symbol)
{
    // Null when the class wired to the interface is no UIContainer.
    return std::dynamic_pointer_cast<UIContainer>(createUIComponent(UIContainer::INTERFACE, asset, symbol));
}

std::shared_ptr<UIImageHolder> DisplayUIFactory::createUIImageHolder(ContentAsset* asset, const std::string& symbol)
{
    // Does not hand the wiring down, even if the wired class is also a container.
    return std::dynamic_pointer_cast<UIImageHolder>(build(UIImageHolder::INTERFACE, asset, symbol, false));
}

} // namespace vantorix
