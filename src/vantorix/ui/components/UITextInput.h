#pragma once

#include "vantorix/ui/components/UILabel.h"

#include <optional>

namespace vantorix {

/// A label whose field the player types into, relaying its key, change and focus events.
class UITextInput : public virtual UILabel {
public:
    static constexpr std::string_view INTERFACE = "UITextInput";

    /// What may be typed, such as "a-zA-Z0-9"; none accepts all.
    virtual std::optional<std::string> restrict() const = 0;
    virtual void setRestrict(std::optional<std::string> characters) = 0;
    /// One line that slides as it fills; Enter then types nothing.
    virtual bool singleLine() const = 0;
    virtual void setSingleLine(bool singleLine) = 0;
    /// The text that stands in the field until something is typed: while the field's text is this, it is drawn in the
    /// placeholder's style, so that it never reads as typed.
    virtual std::string placeholder() const = 0;
    virtual void setPlaceholder(std::string_view text) = 0;
};

} // namespace vantorix
