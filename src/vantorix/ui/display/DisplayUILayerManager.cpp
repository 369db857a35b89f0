/*
 * Keeps a stack of containers as its own children and maps names to some of them. Setting the
 * container builds the stack once, attaches it and follows resizes; before that no layer name is
 * found. Adding or removing a widget moves its clip and keeps the widget's pointer to this manager
 * in step.
 */
#include "vantorix/ui/display/DisplayUILayerManager.h"

#include "runtime/display/Stage.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/components/UIComponent.h"

#include <stdexcept>

namespace vantorix {

void DisplayUILayerManager::setContainer(std::shared_ptr<runtime::Container> container)
{
    // A second call does nothing, even with another container, so the raw pointers in the name map
    // stay good.
    if (!container || !m_layers.empty())
        return;
    for (int index = 0; index < LAYERNUMBERS; ++index) {
        auto layer = std::make_shared<runtime::Container>();
        layer->setTakesInput(false);
        addChild(layer);
        m_layers.push_back(std::move(layer));
    }
    // The highest index used is 19, so LAYERNUMBERS must be at least 20. The gaps are open to
    // `addLayer`: a name for index 7 lies between foreground and popup.
    m_layerMap = {{UILayers::LAYER_BACKGROUND, m_layers[0].get()},
                  {UILayers::LAYER_FOREGROUND, m_layers[5].get()},
                  {UILayers::LAYER_POPUP, m_layers[10].get()},
                  {UILayers::LAYER_OVERLAY, m_layers[16].get()},
                  {UILayers::LAYER_CURSOR, m_layers[19].get()}};
    container->addChild(runtime::share(*this));
    if (auto* config = DisplayConfig::i())
        config->addListener(runtime::Event::RESIZE, this, &DisplayUILayerManager::layout);
    // The listener runs only at the next resize, so the current metrics are applied here.
    layout();
}

void DisplayUILayerManager::layout()
{
    auto* config = DisplayConfig::i();
    if (!config)
        return;
    const auto& metrics = config->getDisplayMetrics();
    // With metrics x 100 and scaleX 2, design x 10 lands at 100 + 10 * 2 = 120 in the parent.
    setPosition({metrics.x, metrics.y});
    setScale(metrics.scaleX, metrics.scaleY);
}

runtime::Container* DisplayUILayerManager::layer(std::string_view name) const
{
    const auto found = m_layerMap.find(name);
    return found == m_layerMap.end() ? nullptr : found->second;
}

bool DisplayUILayerManager::addComponent(std::string_view layerName, UIComponent* widget)
{
    auto* target = layer(layerName);
    if (!target || !widget || !widget->content())
        return false;
    widget->setLayerManager(this);
    target->addChild(widget->content());
    return true;
}

bool DisplayUILayerManager::removeComponent(std::string_view layerName, UIComponent* widget)
{
    auto* target = layer(layerName);
    const auto clip = widget ? widget->content() : nullptr;
    // A clip that sits on another layer or inside another clip is refused, and its widget keeps
    // its layer manager.
    if (!target || !clip || clip->parent() != target)
        return false;
    target->removeChild(*clip);
    widget->setLayerManager(nullptr);
    return true;
}

void DisplayUILayerManager::addLayer(std::string_view name, int index)
{
    // Before `setContainer` there are no layers, so every index is out of range.
    if (m_layerMap.contains(name) || index < 0 || index >= static_cast<int>(m_layers.size()))
        throw std::invalid_argument("can't add layer");
    m_layerMap.emplace(std::string(name), m_layers[static_cast<std::size_t>(index)].get());
}

runtime::Point DisplayUILayerManager::mouse() const
{
    auto* stage = const_cast<DisplayUILayerManager*>(this)->stage();
    // The origin stands in while the stack is not on a stage.
    return stage ? Node::globalToLocal(stage->pointerPosition()) : runtime::Point{};
}

double DisplayUILayerManager::mouseX() const
{
    return mouse().x;
}

double DisplayUILayerManager::mouseY() const
{
    return mouse().y;
}

} // namespace vantorix
