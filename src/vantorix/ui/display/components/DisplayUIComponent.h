#pragma once

#include "vantorix/ui/components/UIComponent.h"

#include <vector>

namespace runtime {
class Clip;
class Node;
} // namespace runtime

namespace vantorix {

class DisplayUIEffect;

/// A widget that forwards to its clip and re-dispatches the clip's pointer events as its own.
class DisplayUIComponent : public virtual UIComponent {
public:
    DisplayUIComponent();
    ~DisplayUIComponent() override;

    UILayerManager* layerManager() const override;
    void setLayerManager(UILayerManager* layerManager) override;

    runtime::Point position() const override;
    void setPosition(runtime::Point position) override;
    double x() const override;
    double y() const override;
    void setX(double x) override;
    void setY(double y) override;
    double width() const override;
    double height() const override;
    void setWidth(double width) override { setSize(width, height()); }
    void setHeight(double height) override { setSize(width(), height); }
    void setSize(double width, double height) override;
    double scaleX() const override;
    double scaleY() const override;
    void setScaleX(double factor) override;
    void setScaleY(double factor) override;
    void setScale(double scaleX, double scaleY = std::numeric_limits<double>::quiet_NaN()) override;
    runtime::Rect getRect(const UIComponent* target = nullptr) const override;

    bool visible() const override;
    void setVisible(bool visible) override;
    double alpha() const override;
    void setAlpha(double alpha) override;
    double rotation() const override;
    void setRotation(double degrees) override;
    void fadeIn(int frames) override;
    void fadeOut(int frames) override;

    void initComponent() override;
    void destroyComponent() override;

    runtime::Point globalPosition() const override;
    runtime::Rect globalRectangle() const override;
    void redraw() override {}

    bool enabled() const override;
    void setEnabled(bool enabled) override;
    std::shared_ptr<runtime::Container> content() const override { return m_content; }
    void setContent(std::shared_ptr<runtime::Object> content) override;
    bool buttonMode() const override { return m_buttonMode; }
    void setButtonMode(bool buttonMode) override;
    bool useHandCursor() const override;
    void setUseHandCursor(bool useHandCursor) override;
    void removeFromParent() override;
    void setFocus() override;
    bool hasFocus() const override;

protected:
    /// Each re-dispatches its event from the widget; overrides call the base to keep the relay.
    virtual void onMouseDown(runtime::PointerEvent& event) { dispatch(event); }
    virtual void onMouseUp(runtime::PointerEvent& event) { dispatch(event); }
    virtual void onMouseOver(runtime::PointerEvent& event) { dispatch(event); }
    virtual void onMouseOut(runtime::PointerEvent& event) { dispatch(event); }
    virtual void onMouseClick(runtime::PointerEvent& event) { dispatch(event); }

    void onListenersChanged(std::string_view type) override;
    /// Subscribes the seven pointer relays to the clip.
    void relayPointer();
    /// The clip as a timeline, or null when it has no frames to show.
    runtime::Clip* clip() const;
    /// Shows a frame by its label, when the clip has it.
    void showFrame(std::string_view label) const;
    /// The named direct child of the clip, as that kind of node, or null.
    template <class T>
    std::shared_ptr<T> part(std::string_view name) const;
    const runtime::Node& measured() const;
    std::shared_ptr<runtime::Node> childNode(std::string_view name) const;

    std::shared_ptr<runtime::Container> m_content;
    std::shared_ptr<runtime::Node> m_boundingBox;

private:
    void onPress(runtime::PointerEvent& event) { onMouseDown(event); }
    void onRelease(runtime::PointerEvent& event) { onMouseUp(event); }
    void onOver(runtime::PointerEvent& event) { onMouseOver(event); }
    void onOut(runtime::PointerEvent& event) { onMouseOut(event); }
    void onClickRelay(runtime::PointerEvent& event) { onMouseClick(event); }
    void onRoll(runtime::PointerEvent& event) { dispatch(event); }
    void onMove(runtime::PointerEvent& event) { dispatch(event); }
    void startEffect(std::shared_ptr<DisplayUIEffect> effect, int frames);

    runtime::Weak<UILayerManager> m_layerManager;
    std::vector<std::shared_ptr<DisplayUIEffect>> m_effects;
    bool m_buttonMode = false;
    bool m_relaysMoves = false;
};

template <class T>
std::shared_ptr<T> DisplayUIComponent::part(std::string_view name) const
{
    return std::dynamic_pointer_cast<T>(childNode(name));
}

} // namespace vantorix
