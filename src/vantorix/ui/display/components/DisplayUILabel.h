#pragma once

#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class TextField;
}

namespace vantorix {

/// A label over a clip that holds the text field "text"; without one it shows nothing and reads empty.
class DisplayUILabel : public DisplayUIComponent, public virtual UILabel {
public:
    void initComponent() override;

    std::string text() const override;
    void setText(std::string_view text) override;
    /// The markup last given while the field still shows its text; else the text, written as markup.
    std::string htmlText() const override;
    /// Shows the text of the markup: its tags dropped, "<br>" a line break and the common entities written out.
    void setHtmlText(std::string_view html) override;
    void appendText(std::string_view text) override;
    runtime::TextFormat defaultTextFormat() const override;
    void setDefaultTextFormat(const runtime::TextFormat& format) override;
    void setTextFormat(const runtime::TextFormat& format, int begin = -1, int end = -1) override;
    void setShortenedFirst(int begin, int end) override;
    double scrollV() const override;
    void setScrollV(double line) override;
    double maxScrollV() const override;

    /// Resizes the field; the clip keeps its scale.
    void setSize(double width, double height) override;
    void setFocus() override;
    bool hasFocus() const override;

    /// Markup tags dropped and the common entities written out.
    static std::string plainText(std::string_view html);

protected:
    std::shared_ptr<runtime::TextField> field() const;

private:
    std::string m_htmlText;
};

} // namespace vantorix
