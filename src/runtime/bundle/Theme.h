#pragma once

#include "runtime/paint/Style.h"

#include <map>
#include <string>
#include <string_view>

namespace runtime {

/// The colours, type, measures and pictograms that the kit draws with, each by name, so that one edit restyles all.
///
/// Lookups throw `std::invalid_argument` for a name that the theme lacks.
class Theme {
public:
    /// How one kind of text looks.
    struct TextStyle {
        Font font;
        Rgb color = 0;
        Lettering::Align align = Lettering::Align::Left;
    };

    void setColor(const std::string& name, Rgb color) { m_colors[name] = color; }
    void setStyle(const std::string& name, const TextStyle& style) { m_styles[name] = style; }
    void setMeasure(const std::string& name, double value) { m_measures[name] = value; }
    void setIcon(const std::string& name, std::string glyph) { m_icons[name] = std::move(glyph); }

    /// A name of the theme, or "#RRGGBB".
    Rgb color(std::string_view reference) const;
    const TextStyle& style(std::string_view name) const;
    double measure(std::string_view name) const;
    /// The icon font's character, in UTF-8.
    const std::string& icon(std::string_view name) const;
    const std::string& iconFamily() const { return m_iconFamily; }

private:
    std::map<std::string, Rgb, std::less<>> m_colors;
    std::map<std::string, TextStyle, std::less<>> m_styles;
    std::map<std::string, double, std::less<>> m_measures;
    std::map<std::string, std::string, std::less<>> m_icons;
    std::string m_iconFamily = "Material Design Icons";
};

/// The colour part of the way towards white.
Rgb lighter(Rgb color, double part);
/// The colour part of the way towards black.
Rgb darker(Rgb color, double part);

} // namespace runtime
