#pragma once

#include "runtime/text/TextFormat.h"
#include "vantorix/ui/components/UIComponent.h"

namespace vantorix {

/// A clip that shows the text field named "text".
class UILabel : public virtual UIComponent {
public:
    static constexpr std::string_view INTERFACE = "UILabel";

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    /// The characters from `begin` up to `end`, such as a name in a sentence, end in an ellipsis before the rest of a
    /// line that is too long is cut; until the text is set again.
    virtual void setShortenedFirst(int begin, int end) = 0;
    /// Markup is dropped: the field shows plain text.
    virtual std::string htmlText() const = 0;
    virtual void setHtmlText(std::string_view html) = 0;
    virtual void appendText(std::string_view text) = 0;
    virtual runtime::TextFormat defaultTextFormat() const = 0;
    virtual void setDefaultTextFormat(const runtime::TextFormat& format) = 0;
    /// -1 stands for that end of the text.
    virtual void setTextFormat(const runtime::TextFormat& format, int begin = -1, int end = -1) = 0;
    /// The first visible line, from 1.
    virtual double scrollV() const = 0;
    virtual void setScrollV(double line) = 0;
    virtual double maxScrollV() const = 0;
};

} // namespace vantorix
