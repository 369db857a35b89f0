#pragma once

#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class Stage;
}

namespace vantorix {

class DisplayUIButton;
class DisplayNineSliceBitmap;
class UILabel;

/// A vertical scroll whose clip holds the dragger "scroller" and the track "scrollBar"; the content eases after them.
/// Both show only while there is something to scroll.
class DisplayUIScroll : public DisplayUIComponent, public virtual UIScroll {
public:
    static constexpr double MAX_FRICTION = 5;

    DisplayUIScroll();
    ~DisplayUIScroll() override;

    /// Raises an error naming the symbol when the clip lacks the dragger or the track.
    void initComponent() override;
    void destroyComponent() override;
    void redraw() override;
    /// Only the track's height changes.
    void setSize(double width, double height) override;

    std::shared_ptr<runtime::Object> contentToScroll() const override;
    void setContentToScroll(std::shared_ptr<runtime::Object> content) override;
    double maskHeight() const override { return m_maskHeight; }
    void setMaskHeight(double height) override { m_maskHeight = height; }
    double contentHeight() const override { return m_contentHeight; }
    void setContentHeight(double height) override { m_contentHeight = height; }
    double scrollV() const override;

    double friction() const { return m_friction; }
    void setFriction(double friction) { m_friction = std::min(friction, MAX_FRICTION); }
    bool dragging() const { return m_dragging; }
    bool easing() const { return m_easing; }

private:
    enum class Kind { None, Label, Clip };

    double effectiveHeight() const;
    double trackTop() const;
    double trackHeight() const;
    double draggerHeight() const;
    void drawMask();
    void listenToPresses(bool listen);
    void startEasing();
    void stopEasing();
    void endDrag();
    void onDraggerPress();
    void onTrackPress(runtime::PointerEvent& event);
    void onStageRelease();
    void onStageMove(runtime::PointerEvent& event);
    void onFrame();

    std::shared_ptr<DisplayUIButton> m_dragger;
    std::shared_ptr<DisplayNineSliceBitmap> m_track;
    Kind m_kind = Kind::None;
    std::shared_ptr<UILabel> m_label;
    std::shared_ptr<runtime::Container> m_clip;
    double m_top = 0;
    double m_maskHeight = 0;
    double m_contentHeight = 0;
    double m_friction = MAX_FRICTION;
    bool m_dragging = false;
    bool m_easing = false;
    bool m_masked = false;
    runtime::Weak<runtime::Stage> m_dragStage;
};

} // namespace vantorix
