/*
 * Shared owner of the widget factory and the layer manager; both are null until their setters run.
 */
#pragma once

#include "runtime/core/Object.h"

namespace vantorix {

class UIFactory;
class UILayerManager;

/// Holds the one widget factory and the one layer manager.
class UIManager : public runtime::Object {
public:
    // Returns a reference to the member itself, so copy the pointer to keep the object past a
    // later set.
    const std::shared_ptr<UIFactory>& factory() const { return m_factory; }
    void setFactory(std::shared_ptr<UIFactory> factory) { m_factory = std::move(factory); }
    const std::shared_ptr<UILayerManager>& layerManager() const { return m_layerManager; }
    void setLayerManager(std::shared_ptr<UILayerManager> layerManager) { m_layerManager = std::move(layerManager); }

private:
    std::shared_ptr<UIFactory> m_factory;
    std::shared_ptr<UILayerManager> m_layerManager;
};

} // namespace vantorix
