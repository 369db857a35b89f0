/*
 * Lets callers ask for a widget by interface name and get it in its own type. A subclass overrides
 * the virtual operations; `create` calls `createUIComponent`, casts the result and raises an error
 * rather than return null.
 */
#pragma once

#include "runtime/core/Object.h"

#include <string>
#include <string_view>

namespace vantorix {

class ContentAsset;
class IOCManager;
class UIComponent;
class UIContainer;
class UIImageHolder;

/// Makes widgets over symbols of asset bundles, or over blank clips; this base makes none.
class UIFactory : public runtime::Object {
public:
    // Default arguments follow the type the call is made through, so an override should repeat the
    // same ones.
    virtual std::shared_ptr<UIContainer> createUIContainer(ContentAsset* asset = nullptr,
                                                           const std::string& symbol = {});
    // May return null, which callers have to check unless they go through `create`.
    virtual std::shared_ptr<UIComponent>
    createUIComponent(std::string_view interfaceName, ContentAsset* asset = nullptr, const std::string& symbol = {});
    virtual std::shared_ptr<UIImageHolder> createUIImageHolder(ContentAsset* asset = nullptr,
                                                               const std::string& symbol = {});

    /// `factory.create<ColorPalette>("ColorPalette", asset, "palette")`; raises an error for a widget of another kind.
    template <class T>
    std::shared_ptr<T> create(std::string_view interfaceName, ContentAsset* asset = nullptr,
                              const std::string& symbol = {})
    {
        // The dynamic cast needs the full definition of `T` wherever `create` is used.
        auto widget = std::dynamic_pointer_cast<T>(createUIComponent(interfaceName, asset, symbol));
        if (!widget)
            throwNotMade(interfaceName, symbol);
        return widget;
    }

    // Null until `setIocManager` has been given a manager.
    IOCManager* iocManager() const { return m_iocManager.get(); }
    void setIocManager(IOCManager* iocManager) { m_iocManager = iocManager; }

private:
    [[noreturn]] static void throwNotMade(std::string_view interfaceName, const std::string& symbol);

    runtime::Weak<IOCManager> m_iocManager;
};

} // namespace vantorix
