#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/InputEvents.h"
#include "runtime/geometry/Geometry.h"

#include <limits>

namespace runtime {
class Container;
}

namespace vantorix {

class UILayerManager;

/// A widget over one clip of an asset bundle: its geometry, visibility, input and pointer events.
class UIComponent : public runtime::EventDispatcher {
public:
    static constexpr std::string_view INTERFACE = "UIComponent";

    virtual UILayerManager* layerManager() const = 0;
    virtual void setLayerManager(UILayerManager* layerManager) = 0;

    virtual runtime::Point position() const = 0;
    virtual void setPosition(runtime::Point position) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    /// Displayed size; setting one side goes through `setSize`.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
    virtual void setSize(double width, double height) = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleX(double factor) = 0;
    virtual void setScaleY(double factor) = 0;
    /// A NaN second factor takes the first.
    virtual void setScale(double scaleX, double scaleY = std::numeric_limits<double>::quiet_NaN()) = 0;
    /// The bounds of the guide, or else of the clip, in the target's space.
    virtual runtime::Rect getRect(const UIComponent* target = nullptr) const = 0;

    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double degrees) = 0;
    virtual void fadeIn(int frames) = 0;
    virtual void fadeOut(int frames) = 0;

    /// Called once, after `setContent`.
    virtual void initComponent() = 0;
    /// The widget must not be used afterwards; its clip stays where it is in the display tree.
    virtual void destroyComponent() = 0;

    /// In the layer manager's space.
    virtual runtime::Point globalPosition() const = 0;
    virtual runtime::Rect globalRectangle() const = 0;
    virtual void redraw() = 0;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    /// Null when the widget has no clip.
    virtual std::shared_ptr<runtime::Container> content() const = 0;
    /// Anything but a display container leaves the widget without a clip.
    virtual void setContent(std::shared_ptr<runtime::Object> content) = 0;
    virtual bool buttonMode() const = 0;
    virtual void setButtonMode(bool buttonMode) = 0;
    virtual bool useHandCursor() const = 0;
    virtual void setUseHandCursor(bool useHandCursor) = 0;
    virtual void removeFromParent() = 0;
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;

    /// `closeButton->onClick(this, &Shop::onClose)`
    template <class Receiver, class Function>
    void onClick(Receiver* receiver, Function function)
    {
        addListener(runtime::PointerEvent::CLICK, receiver, std::move(function));
    }
};

} // namespace vantorix
