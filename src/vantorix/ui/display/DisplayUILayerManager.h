#pragma once

#include "runtime/display/Container.h"
#include "vantorix/ui/UILayerManager.h"

#include <map>

namespace vantorix {

/// Twenty display groups, bottom to top, placed and scaled by the display metrics so that they show design space.
class DisplayUILayerManager : public runtime::Container, public UILayerManager {
public:
    static constexpr int LAYERNUMBERS = 20;

    /// Builds the layers and goes on top of the container.
    void setContainer(std::shared_ptr<runtime::Container> container);

    bool addComponent(std::string_view layerName, UIComponent* widget) override;
    bool removeComponent(std::string_view layerName, UIComponent* widget) override;
    void addLayer(std::string_view name, int index) override;
    runtime::Point globalToLocal(runtime::Point point) const override { return Node::globalToLocal(point); }
    runtime::Point localToGlobal(runtime::Point point) const override { return Node::localToGlobal(point); }
    double mouseX() const override;
    double mouseY() const override;
    runtime::Container& display() override { return *this; }

    /// Null for a name that no layer has.
    runtime::Container* layer(std::string_view name) const;

private:
    void layout();
    runtime::Point mouse() const;

    std::vector<std::shared_ptr<runtime::Container>> m_layers;
    std::map<std::string, runtime::Container*, std::less<>> m_layerMap;
};

} // namespace vantorix
