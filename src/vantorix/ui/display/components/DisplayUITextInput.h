#pragma once

#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/display/components/DisplayUILabel.h"

namespace vantorix {

/// A label whose field is typed into; it relays the field's key, press, change and focus events, and no others.
class DisplayUITextInput : public DisplayUILabel, public virtual UITextInput {
public:
    void initComponent() override;

    std::optional<std::string> restrict() const override;
    void setRestrict(std::optional<std::string> characters) override;
    bool singleLine() const override;
    void setSingleLine(bool singleLine) override;
    std::string placeholder() const override;
    void setPlaceholder(std::string_view text) override;
    void setText(std::string_view text) override;

private:
    /// While the field holds the placeholder, the muted copy behind it shows in its place.
    void showPlaceholder();
};

} // namespace vantorix
