#pragma once

#include "runtime/geometry/Geometry.h"

#include <string_view>

namespace runtime {
class Container;
}

namespace vantorix {

class UIComponent;

/// The stack of named layers that everything shown lies on, in design coordinates.
class UILayerManager {
public:
    virtual ~UILayerManager() = default;

    /// Puts the widget's clip on top of the layer; false for a name that no layer has.
    virtual bool addComponent(std::string_view layerName, UIComponent* widget) = 0;
    /// False when the widget's clip is not on that layer.
    virtual bool removeComponent(std::string_view layerName, UIComponent* widget) = 0;
    /// Gives the layer at that index one more name; raises "can't add layer" for a taken name or a bad index.
    virtual void addLayer(std::string_view name, int index) = 0;
    virtual runtime::Point globalToLocal(runtime::Point point) const = 0;
    virtual runtime::Point localToGlobal(runtime::Point point) const = 0;
    virtual double mouseX() const = 0;
    virtual double mouseY() const = 0;
    /// The display node that carries the stack; pointer events inside it bubble to it.
    virtual runtime::Container& display() = 0;
};

} // namespace vantorix
