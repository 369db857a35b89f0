#pragma once

#include "vantorix/ui/components/UIComponent.h"

#include <functional>

namespace runtime {
class Surface;
}

namespace vantorix {

class ContentManager;

/// Shows a loaded or copied picture in place of the placeholder drawn in its symbol.
class UIImageHolder : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIImageHolder";
    using LoadedCallback = std::function<void(UIImageHolder&)>;

    /// Only the latest load or copy is shown; `onLoaded` runs once, when its picture is.
    virtual void loadImageFromURL(ContentManager* contentManager, const std::string& url, bool useComponentSize = false,
                                  LoadedCallback onLoaded = {}) = 0;
    /// Shares the other holder's pixels, at their own size; nothing when it shows no picture.
    virtual void copyImage(const UIImageHolder& other) = 0;
    virtual void copyBitmapData(std::shared_ptr<runtime::Surface> data, bool useComponentSize = false) = 0;
    /// Null while no picture is shown.
    virtual std::shared_ptr<runtime::Surface> bitmapData() const = 0;
    virtual bool loaded() const = 0;
    virtual bool loading() const = 0;
};

} // namespace vantorix
