#pragma once

// Private to the runtime.

#include "runtime/text/TextFormat.h"

#include <QTextLayout>
#include <span>

namespace runtime {

class Painter;

/// A text broken into evenly spaced lines, with the top of the first at y = 0. Indices count characters.
class TextLayout {
public:
    /// With `fitted`, a single line that is too long for the box shrinks, then ends in an ellipsis; the characters of
    /// `shortenedFirst`, such as a name in a sentence, end in one before the rest is cut. The characters of
    /// `underlined` are underlined.
    TextLayout(const std::u32string& text, std::span<const Rgb> colors, const TextFormat& format, const TextBox& box,
               bool fitted, std::pair<int, int> underlined = {}, std::pair<int, int> shortenedFirst = {});

    int lineCount() const { return m_layout.lineCount(); }
    /// Whether a fitted line was cut beyond the characters that are shortened first.
    bool cut() const { return m_cut; }
    double lineHeight() const { return m_lineHeight; }
    /// Around the laid-out lines, each as wide as its letters and as tall as a line.
    Rect extent() const;
    int lineOf(int index) const;
    /// The top of a caret that stands before this character.
    Point caretAt(int index) const;
    int indexAt(Point point) const;
    /// These step over a whole letter with its accents, or a whole emoji.
    int before(int index) const { return toIndex(m_layout.previousCursorPosition(toUnit(index))); }
    int after(int index) const { return toIndex(m_layout.nextCursorPosition(toUnit(index))); }

    void paint(Painter& painter, Point origin, const Rect& visible, std::pair<int, int> selection) const;

private:
    void breakLines(const TextFormat& format, const TextBox& box);
    /// Shortens the characters from `begin` to `end` until the line fits; false when the rest alone is too wide.
    bool shorten(QString& text, const QFont& font, double width, std::pair<int, int> characters);
    QTextLayout::FormatRange range(int begin, int end) const;
    int toUnit(int index) const { return std::min(m_units.at(index), static_cast<int>(m_layout.text().size())); }
    int toIndex(int unit) const;

    QTextLayout m_layout;
    /// Where each character, and the end, lies in Qt's UTF-16.
    std::vector<int> m_units{0};
    double m_lineHeight = 0;
    bool m_cut = false;
};

} // namespace runtime
