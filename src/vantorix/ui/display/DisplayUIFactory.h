#pragma once

#include "vantorix/ui/UIFactory.h"

namespace vantorix {

/// Makes widgets through the wiring: the class is the one registered under the interface name.
class DisplayUIFactory : public UIFactory {
public:
    /// A symbol that the asset cannot make, or no asset, gives a blank clip. An interface that nothing is wired to
    /// raises an error naming it.
    std::shared_ptr<UIContainer> createUIContainer(ContentAsset* asset = nullptr,
                                                   const std::string& symbol = {}) override;
    std::shared_ptr<UIComponent> createUIComponent(std::string_view interfaceName, ContentAsset* asset = nullptr,
                                                   const std::string& symbol = {}) override;
    std::shared_ptr<UIImageHolder> createUIImageHolder(ContentAsset* asset = nullptr,
                                                       const std::string& symbol = {}) override;

private:
    std::shared_ptr<UIComponent> build(std::string_view interfaceName, ContentAsset* asset, const std::string& symbol,
                                       bool handDown);
};

} // namespace vantorix
