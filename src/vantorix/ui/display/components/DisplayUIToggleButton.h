#pragma once

#include "vantorix/ui/components/UIToggleButton.h"
#include "vantorix/ui/display/components/DisplayUIButton.h"

namespace vantorix {

/// A button that flips its selection on each press and shows the "…Off" frames while selected.
class DisplayUIToggleButton : public DisplayUIButton, public virtual UIToggleButton {
public:
    bool selected() const override { return m_selected; }
    void setSelected(bool selected) override;

protected:
    static constexpr std::string_view STATE_NORMAL_OFF = "normalOff";
    static constexpr std::string_view STATE_DOWN_OFF = "downOff";
    static constexpr std::string_view STATE_OVER_OFF = "overOff";
    static constexpr std::string_view STATE_DISABLED_OFF = "disabledOff";

    // Fresh events of the kind alone, so that listeners see the toggle as their target.
    void onMouseDown(runtime::PointerEvent& event) override;
    void onMouseUp(runtime::PointerEvent& event) override;
    void onMouseOver(runtime::PointerEvent& event) override;
    void onMouseOut(runtime::PointerEvent& event) override;
    void onMouseClick(runtime::PointerEvent& event) override;

    bool m_selected = false;

private:
    void showHover(std::string_view type);
};

} // namespace vantorix
