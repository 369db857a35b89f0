#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// Shows a taller content through a window, moved by a dragger on a track.
class UIScroll : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIScroll";

    /// The event dispatched whenever the content moved.
    static constexpr std::string_view SCROLL = "scroll";

    /// A label, a clip or another widget; a cell list is attached to the scroll.
    virtual std::shared_ptr<runtime::Object> contentToScroll() const = 0;
    virtual void setContentToScroll(std::shared_ptr<runtime::Object> content) = 0;
    virtual double maskHeight() const = 0;
    virtual void setMaskHeight(double height) = 0;
    /// 0 measures the content itself.
    virtual double contentHeight() const = 0;
    virtual void setContentHeight(double height) = 0;
    /// How far the content has moved up from its top position.
    virtual double scrollV() const = 0;
};

} // namespace vantorix
