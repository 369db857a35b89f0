/*
 * Reads one XML element's attributes as checked values, and turns each fault into a BundleError
 * that says where it is. Every reader notes the attribute's name in m_read, even when it is absent
 * and the fallback serves. `finish` compares these names with what the element really holds, so it
 * must come after the last read. Line numbers come from the parser's offset, looked up in the
 * document's list of line starts.
 */
#include "runtime/bundle/Element.h"

#include "runtime/bundle/Bundle.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace runtime {
namespace {

constexpr double MAX_MEASURE = 1'000'000;

std::optional<double> toNumber(std::string_view text)
{
    double value = 0;
    // Ignores the locale, so the point is always a point. The whole text must be used up: "12px"
    // stops after 12 and is refused. "inf" and "nan" do parse, hence the test for finite values.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// Keeps a view of the text and no copy, so the caller's text must outlive the document. The starts
// come out in rising order, which the search in `lineAt` needs.
Document::Document(std::string file, std::string_view text) : file(std::move(file)), text(text), lineStarts{0}
{
    for (std::size_t index = 0; index < text.size(); ++index)
        if (text[index] == '\n')
            lineStarts.push_back(index + 1);
}

int Document::lineAt(std::ptrdiff_t offset) const
{
    const auto after =
        std::ranges::upper_bound(lineStarts, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return static_cast<int>(after - lineStarts.begin());
}

// The document and the theme are held by pointer and must outlive the element and those made from
// it.
Element::Element(const Document& document, const Theme& theme, std::string symbol, pugi::xml_node node)
    : m_document(&document), m_theme(&theme), m_symbol(std::move(symbol)), m_node(node)
{
}

int Element::line() const
{
    return m_document->lineAt(m_node.offset_debug());
}

std::string Element::text(const char* attribute, std::string fallback)
{
    m_read.insert(attribute);
    const auto found = m_node.attribute(attribute);
    // The fallback is for an absent attribute only; one written as "" gives an empty string.
    return found.empty() ? fallback : found.value();
}

std::string Element::requiredText(const char* attribute)
{
    if (!has(attribute))
        fail(fmt::format(R"(<{}> needs the attribute "{}")", tag(), attribute));
    return text(attribute);
}

double Element::number(const char* attribute, double fallback)
{
    return has(attribute) ? requiredNumber(attribute) : (m_read.insert(attribute), fallback);
}

double Element::requiredNumber(const char* attribute)
{
    const auto written = requiredText(attribute);
    const auto value = toNumber(written);
    if (!value)
        fail(fmt::format(R"("{}" of <{}> is "{}", which is not a number)", attribute, tag(), written));
    // Beyond this no measure of art makes sense, and sizes that large overflow where they are rounded.
    if (std::abs(*value) > MAX_MEASURE)
        fail(fmt::format(R"("{}" of <{}> is {}, beyond {})", attribute, tag(), written, MAX_MEASURE));
    return *value;
}

int Element::whole(const char* attribute, std::optional<int> fallback, int limit)
{
    if (fallback && !has(attribute))
        return (m_read.insert(attribute), *fallback);
    const double value = requiredNumber(attribute);
    // The value counts, not its spelling: "3.0" and "1e3" pass, while "2.5" and "0" fail.
    if (!(value >= 1 && value <= limit) || value != std::floor(value))
        fail(fmt::format(R"("{}" of <{}> is a whole number from 1 to {})", attribute, tag(), limit));
    return static_cast<int>(value);
}

bool Element::flag(const char* attribute, bool fallback)
{
    // The index in the list is the answer, so "false" must stay first. Other spellings, such as
    // "1" or "yes", are refused.
    return choice(attribute, {"false", "true"}, fallback ? 1 : 0) == 1;
}

template <class Read>
auto Element::themed(const char* attribute, Read read) const
{
    // The theme's errors do not know where the name was written; this adds the attribute and the
    // place.
    try {
        return read();
    } catch (const std::invalid_argument& error) {
        fail(fmt::format(R"("{}" of <{}>: {})", attribute, tag(), error.what()));
    }
}

Rgb Element::color(const char* attribute, std::string_view fallback)
{
    const auto written = text(attribute, std::string(fallback));
    return themed(attribute, [&] { return m_theme->color(written); });
}

std::optional<Rgb> Element::optionalColor(const char* attribute)
{
    // An absent attribute and "none" both mean no color. Absence is noted here, as `text` does not
    // run then.
    if (!has(attribute) || text(attribute) == "none")
        return (m_read.insert(attribute), std::nullopt);
    return color(attribute, {});
}

Theme::TextStyle Element::style(const char* attribute, std::string_view fallback)
{
    const auto written = text(attribute, std::string(fallback));
    return themed(attribute, [&] { return m_theme->style(written); });
}

std::vector<double> Element::numbers(const char* attribute, std::size_t count)
{
    auto written = requiredText(attribute);
    // With commas made into spaces, "10, 20" becomes two numbers apart by two spaces, read from 0
    // to 2 and from 4 to 6. The last number has no space after it, so its end is the text's
    // length.
    std::ranges::replace(written, ',', ' ');
    std::vector<double> values;
    for (std::size_t begin = 0; (begin = written.find_first_not_of(' ', begin)) != std::string::npos;) {
        const auto end = std::min(written.find(' ', begin), written.size());
        const auto value = toNumber(std::string_view(written).substr(begin, end - begin));
        if (!value)
            fail(fmt::format(R"("{}" of <{}> needs {} numbers)", attribute, tag(), count));
        values.push_back(*value);
        begin = end;
    }
    if (values.size() != count)
        fail(fmt::format(R"("{}" of <{}> needs {} numbers)", attribute, tag(), count));
    return values;
}

std::size_t Element::choice(const char* attribute, std::initializer_list<std::string_view> choices,
                            std::size_t fallback)
{
    if (!has(attribute))
        return (m_read.insert(attribute), fallback);
    const auto written = text(attribute);
    const auto found = std::ranges::find(choices, written);
    if (found == choices.end()) {
        std::string allowed;
        for (const auto choice : choices)
            allowed += fmt::format("{}\"{}\"", allowed.empty() ? "" : ", ", choice);
        fail(fmt::format(R"("{}" of <{}> is "{}"; it may be {})", attribute, tag(), written, allowed));
    }
    return static_cast<std::size_t>(found - choices.begin());
}

void Element::finish() const
{
    // Goes through what the document wrote, so a misspelt optional attribute is reported here
    // although its reader quietly took the fallback.
    for (const auto& attribute : m_node.attributes())
        if (!m_read.contains(attribute.name()))
            fail(fmt::format(R"(<{}> has no attribute "{}")", tag(), attribute.name()));
}

void Element::fail(std::string_view what) const
{
    throw BundleError(fmt::format(R"({}:{}: symbol "{}": {})", file(), line(), m_symbol, what));
}

} // namespace runtime
