#pragma once

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

#include <map>

namespace vantorix {

/// A widget that finds, wraps and caches the named parts of its clip.
class DisplayUIContainer : public DisplayUIComponent, public virtual UIContainer {
public:
    DisplayUIContainer();
    ~DisplayUIContainer() override;

    void setLayerManager(UILayerManager* layerManager) override;
    void destroyComponent() override;

    std::shared_ptr<UIComponent> getChildByPath(std::string_view path, std::string_view interfaceName = {}) override;
    void addChildAtByPath(UIComponent& widget, int index, std::string_view path = {}) override;
    void addChildByPath(UIComponent& widget, std::string_view path = {}) override;
    void removeChildAtByPath(int index, std::string_view path = {}) override;
    void removeChildByPath(UIComponent& widget, std::string_view path = {}) override;
    void addChildWithPath(UIComponent& widget, std::string_view path) override;
    void swapChildren(UIComponent& first, UIComponent& second) override;
    IOCManager* iocManager() const override;
    void setIocManager(IOCManager* iocManager) override;

    /// The interface that the name table gives a part of this name, when no interface is asked for.
    static std::string_view interfaceFor(std::string_view name, const runtime::Node& node);

private:
    /// Where the path leads from the clip, or null; an empty path is the clip itself.
    std::shared_ptr<runtime::Node> walk(std::string_view path) const;
    runtime::Container* nodeAt(std::string_view path) const;

    std::map<std::string, std::shared_ptr<UIComponent>, std::less<>> m_cache;
    runtime::Weak<IOCManager> m_iocManager;
};

} // namespace vantorix
