#pragma once

// Private to the bundle reader.

#include "runtime/bundle/Library.h"

#include <pugixml.hpp>

#include <set>
#include <string>

namespace runtime {

/// The document that elements come from, with what errors need to say where they are.
struct Document {
    std::string file;
    std::string_view text;
    /// The offset at which each line begins.
    std::vector<std::size_t> lineStarts;

    Document(std::string file, std::string_view text);
    int lineAt(std::ptrdiff_t offset) const;
};

/// One element of a bundle, read attribute by attribute. Every fault it reports names the file, the line and the
/// symbol, and `finish` refuses attributes that nobody read.
class Element {
public:
    Element(const Document& document, const Theme& theme, std::string symbol, pugi::xml_node node);

    std::string_view tag() const { return m_node.name(); }
    int line() const;
    const std::string& file() const { return m_document->file; }
    const std::string& symbol() const { return m_symbol; }
    const Theme& theme() const { return *m_theme; }
    pugi::xml_node node() const { return m_node; }
    /// The same symbol and theme for an element inside this one.
    Element child(pugi::xml_node node) const { return {*m_document, *m_theme, m_symbol, node}; }
    /// This element, as the start of the named symbol.
    Element opening(std::string symbol) const { return {*m_document, *m_theme, std::move(symbol), m_node}; }

    bool has(const char* attribute) const { return !m_node.attribute(attribute).empty(); }
    std::string text(const char* attribute, std::string fallback = {});
    std::string requiredText(const char* attribute);
    double number(const char* attribute, double fallback);
    double requiredNumber(const char* attribute);
    bool flag(const char* attribute, bool fallback = false);
    /// A whole number from 1 up to a limit, such as a frame number or a count.
    int whole(const char* attribute, std::optional<int> fallback = std::nullopt, int limit = MAX_WHOLE);

    /// Ten hours of animation: more is a slip of the keyboard.
    static constexpr int MAX_WHOLE = 1'000'000;
    Rgb color(const char* attribute, std::string_view fallback);
    std::optional<Rgb> optionalColor(const char* attribute);
    Theme::TextStyle style(const char* attribute, std::string_view fallback);
    /// Several numbers apart by spaces or commas, exactly `count` of them.
    std::vector<double> numbers(const char* attribute, std::size_t count);
    /// One of the choices, by its index.
    std::size_t choice(const char* attribute, std::initializer_list<std::string_view> choices, std::size_t fallback);

    /// Throws for an attribute that no reading asked for.
    void finish() const;
    [[noreturn]] void fail(std::string_view what) const;

private:
    template <class Read>
    auto themed(const char* attribute, Read read) const;

    const Document* m_document;
    const Theme* m_theme;
    std::string m_symbol;
    pugi::xml_node m_node;
    std::set<std::string> m_read;
};

} // namespace runtime
