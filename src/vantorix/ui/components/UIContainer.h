#pragma once

#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

class IOCManager;

/// A widget whose named descendants are found by dotted paths of instance names and wrapped once.
class UIContainer : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UIContainer";

    /// Null when the path leads nowhere. Without an interface name, the last name of the path decides the kind.
    virtual std::shared_ptr<UIComponent> getChildByPath(std::string_view path, std::string_view interfaceName = {}) = 0;
    virtual void addChildAtByPath(UIComponent& widget, int index, std::string_view path = {}) = 0;
    virtual void addChildByPath(UIComponent& widget, std::string_view path = {}) = 0;
    /// An index out of range does nothing.
    virtual void removeChildAtByPath(int index, std::string_view path = {}) = 0;
    virtual void removeChildByPath(UIComponent& widget, std::string_view path = {}) = 0;
    /// Adds the widget's clip under that name, for later lookups.
    virtual void addChildWithPath(UIComponent& widget, std::string_view path) = 0;
    virtual void swapChildren(UIComponent& first, UIComponent& second) = 0;
    virtual IOCManager* iocManager() const = 0;
    virtual void setIocManager(IOCManager* iocManager) = 0;

    /// `auto close = view->child<UIButton>("closeBtn")`: raises an error naming the symbol and the path when the part
    /// is missing or of another kind.
    template <class T>
    std::shared_ptr<T> child(std::string_view path)
    {
        auto widget = std::dynamic_pointer_cast<T>(lookUp(path, interfaceOf<T>()));
        if (!widget)
            throwMissing(path, interfaceOf<T>());
        return widget;
    }

    /// The same for a part that a symbol may leave out: null when it is absent.
    template <class T>
    std::shared_ptr<T> optionalChild(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(lookUp(path, interfaceOf<T>()));
    }

    /// `view->onClick("closeBtn", this, &Shop::onClose)`: the part is required.
    template <class Receiver, class Function>
    std::shared_ptr<UIComponent> onClick(std::string_view path, Receiver* receiver, Function function)
    {
        auto widget = child<UIComponent>(path);
        widget->onClick(receiver, std::move(function));
        return widget;
    }

    using UIComponent::onClick;

private:
    template <class T>
    static std::string_view interfaceOf()
    {
        if constexpr (std::is_same_v<T, UIComponent>)
            return {};
        else
            return T::INTERFACE;
    }

    /// Null also for a part without a clip of its own, such as a bare text field.
    std::shared_ptr<UIComponent> lookUp(std::string_view path, std::string_view interfaceName);
    [[noreturn]] void throwMissing(std::string_view path, std::string_view interfaceName);
};

} // namespace vantorix
