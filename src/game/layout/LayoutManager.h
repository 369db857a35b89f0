#pragma once

#include "runtime/core/EventDispatcher.h"

namespace game {

class PopupLayoutManager;

/// Switches the display between the normal layout and the full screen, and announces each layout once it is in
/// effect, before the popups are aligned on it.
class LayoutManager : public runtime::EventDispatcher {
public:
    static constexpr std::string_view TO_FULL_SCREEN = "tofullscreen";
    static constexpr std::string_view TO_NORMAL_SCREEN = "tonormalscreen";

    /// Needs the display configuration.
    LayoutManager();
    ~LayoutManager() override;

    /// Null while there is none.
    static LayoutManager* instance();

    /// From the normal display to the full screen, and from any other back.
    void changeScreenModeHandler();
    /// Lays a match out for the full screen that it was entered in; the popups stay where they are.
    void layoutIngame();

    int widthNormal() const { return m_widthNormal; }
    int heightNomal() const { return m_heightNomal; }
    int widthFull() const { return m_widthFull; }
    int heightFull() const { return m_heightFull; }
    double normalScreenRatio() const { return m_normalScreenRatio; }
    double fullScreenRatio() const { return m_fullScreenRatio; }

    PopupLayoutManager* popupLayoutManager() const { return m_popupLayoutManager.get(); }
    void setPopupLayoutManager(PopupLayoutManager* manager) { m_popupLayoutManager = manager; }

private:
    void changeScreenMode();
    void changeToFullScreenHandle();
    void changeToNormalScreenHandle();
    void resizeHandler();

    int m_widthNormal = 0;
    int m_heightNomal = 0;
    int m_widthFull = 0;
    int m_heightFull = 0;
    double m_normalScreenRatio = 0;
    double m_fullScreenRatio = 0;
    bool m_onFullScreen = false;
    runtime::Weak<PopupLayoutManager> m_popupLayoutManager;
};

} // namespace game
