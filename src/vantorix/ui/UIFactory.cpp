/*
 * Supplies the base operations, which return null for any symbol, and the error that `create`
 * raises when it gets no fitting widget.
 */
#include "vantorix/ui/UIFactory.h"

#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"

#include <fmt/format.h>

namespace vantorix {

std::shared_ptr<UIContainer> UIFactory::createUIContainer(ContentAsset* /*asset*/, const std::string& /*symbol*/)
{
    return nullptr;
}

std::shared_ptr<UIComponent> UIFactory::createUIComponent(std::string_view /*interfaceName*/, ContentAsset* /*asset*/,
                                                          const std::string& /*symbol*/)
{
    return nullptr;
}

std::shared_ptr<UIImageHolder> UIFactory::createUIImageHolder(ContentAsset* /*asset*/, const std::string& /*symbol*/)
{
    return nullptr;
}

// A missing widget and one of another kind give the same text, because the cast in `create` turns
// both into null.
void UIFactory::throwNotMade(std::string_view interfaceName, const std::string& symbol)
{
    throw std::runtime_error(fmt::format(R"(The factory made no {} of symbol "{}")", interfaceName, symbol));
}

} // namespace vantorix
