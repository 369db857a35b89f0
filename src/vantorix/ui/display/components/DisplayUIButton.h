/*
 * Joins the clip-backed widget base to the button interface: public members handle the caption and
 * the enabled state, while the protected overrides of the base's pointer hooks add frame changes
 * to its event relay. The state names are frame labels, and a clip that lacks one keeps its
 * current frame.
 */
#pragma once

#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class TextField;
}

namespace vantorix {

/// A button over a clip with the frames "normal", "down", "over" and "disabled", and perhaps a text field "text".
class DisplayUIButton : public DisplayUIComponent, public virtual UIButton {
public:
    static constexpr auto PRESS_SOUND = "button_default_sound";

    void initComponent() override;
    void setEnabled(bool enabled) override;

    const std::string& textKey() const override { return m_textKey; }
    void setTextKey(std::string key) override;
    std::string text() const override;
    void setText(std::string_view text) override;

protected:
    static constexpr std::string_view STATE_NORMAL = "normal";
    static constexpr std::string_view STATE_DOWN = "down";
    static constexpr std::string_view STATE_OVER = "over";
    static constexpr std::string_view STATE_DISABLED = "disabled";

    void onMouseDown(runtime::PointerEvent& event) override;
    void onMouseUp(runtime::PointerEvent& event) override;
    void onMouseOver(runtime::PointerEvent& event) override;
    void onMouseOut(runtime::PointerEvent& event) override;
    // Looked up afresh on each call; null when the clip has no such field.
    std::shared_ptr<runtime::TextField> textField() const;

    // The last key given to setTextKey; setText leaves it unchanged, so it may not match the
    // caption.
    std::string m_textKey;
};

} // namespace vantorix
