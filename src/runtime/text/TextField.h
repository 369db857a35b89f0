#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/display/Node.h"
#include "runtime/text/TextFormat.h"

namespace runtime {

class TextLayout;

/// A box of plain text, which the player may be allowed to edit. Indices count characters.
///
/// Editing dispatches `Event::CHANGE`; a change made by code does not.
class TextField : public Node, public KeyReceiver {
public:
    TextField();
    ~TextField() override;

    std::string text() const;
    int length() const { return static_cast<int>(m_text.size()); }
    void setText(std::string_view text);
    void appendText(std::string_view text);

    /// The characters from `begin` up to `end`, such as a name in a sentence, end in an ellipsis before the rest of a
    /// line that is too long is cut; until the text is set again.
    void setShortenedFirst(int begin, int end);

    const TextFormat& defaultTextFormat() const { return m_format; }
    /// Font and alignment hold for the whole field; the colour is that of text added from now on.
    void setDefaultTextFormat(const TextFormat& format);
    /// Gives the format's colour to the characters from `begin` up to `end`; -1 stands for that end of the text.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);

    /// These resize the box, never the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;
    TextFlow flow() const { return m_box.flow; }
    void setFlow(TextFlow flow);

    /// The first visible line, from 1.
    int scrollV() const { return std::min(m_scrollV, maxScrollV()); }
    void setScrollV(int line);
    int maxScrollV() const;
    /// Whether the text does not show whole: a single line cut short by an ellipsis beyond the characters shortened
    /// first, or wrapped lines below the box.
    bool cut() const;
    /// Where the shown lines lie in the field's space, whether its box and the masks above show them or not.
    Rect textBounds() const;

    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    /// Whether the pointer moves the caret and selects; it always does in an editable field.
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    /// What may be typed, such as "a-zA-Z"; "^" turns to excluding and "\" escapes. Nothing accepts all.
    const std::optional<std::string>& restrict() const { return m_restrict; }
    void setRestrict(std::optional<std::string> characters) { m_restrict = std::move(characters); }

    int caret() const { return m_caret; }
    void setSelection(int anchor, int caret);

    Rect contentBounds() const override { return {0, 0, m_box.width, m_box.height}; }
    void paint(Painter& painter) const override;
    bool isInteractive() const override { return true; }
    void receiveKey(const KeyEvent& event) override;
    void receiveText(std::string_view text) override;
    /// Shown at the caret, underlined, and not part of the text until the input method commits it.
    void receiveComposition(std::string_view text) override;

private:
    const TextLayout& layout() const;
    /// The text with what is being composed; the layout itself while nothing is.
    const TextLayout& shownLayout() const;
    int shownCaret() const { return m_caret + static_cast<int>(m_composition.size()); }
    void layoutChanged();
    std::pair<int, int> selection() const { return std::minmax(m_anchor, m_caret); }
    Point origin(const TextLayout& layout, int caret) const;
    Point origin() const { return origin(layout(), m_caret); }
    void replace(int begin, int end, const std::u32string& text);
    void edit(std::pair<int, int> range, std::u32string text);
    void runShortcut(const std::string& letter);
    std::optional<int> caretAfter(Key key) const;
    void onPointer(PointerEvent& event);
    void onFocus(Event& event);

    std::u32string m_text;
    /// One for each character.
    std::vector<Rgb> m_colors;
    TextFormat m_format;
    TextBox m_box;
    std::optional<std::string> m_restrict;
    mutable std::unique_ptr<TextLayout> m_layout;
    std::u32string m_composition;
    mutable std::unique_ptr<TextLayout> m_shownLayout;
    std::pair<int, int> m_shortenedFirst;
    int m_scrollV = 1;
    int m_anchor = 0;
    int m_caret = 0;
    bool m_editable = false;
    bool m_selectable = false;
    bool m_focused = false;
};

} // namespace runtime
