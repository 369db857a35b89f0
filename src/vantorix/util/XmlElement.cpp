/*
 * Parses XML with pugixml and copies the result into plain structs, so that callers do not depend
 * on the parser's document, which ends with the call. Lookups by name then work on the copy and
 * answer absence with an empty text or list.
 */
#include "vantorix/util/XmlElement.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace vantorix {

namespace {

// Documents may be downloaded, and copying one recurses.
constexpr int MAX_DEPTH = 64;

XmlElement copyOf(pugi::xml_node node, std::string_view source, int depth)
{
    // The root has depth 0, so 65 nested levels pass and the next one throws.
    if (depth > MAX_DEPTH)
        throw std::runtime_error(fmt::format("{}: elements are nested too deeply", source));
    // The text is the element's first piece of character data: "x" for an element holding x, a
    // child and y.
    XmlElement element{.name = node.name(), .text = node.text().get()};
    // If an attribute is repeated, emplace keeps the first value.
    for (const auto attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const auto child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(copyOf(child, source, depth + 1));
    return element;
}

} // namespace

XmlElement XmlElement::parse(std::string_view document, std::string_view source)
{
    pugi::xml_document parsed;
    const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto before = document.substr(0, static_cast<std::size_t>(result.offset));
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    return copyOf(parsed.document_element(), source, 0);
}

std::string XmlElement::attribute(std::string_view attributeName) const
{
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? "" : found->second;
}

std::string XmlElement::childText(std::string_view childName) const
{
    const auto found = childrenNamed(childName);
    return found.empty() ? "" : found.front()->text;
}

// The pointers lead into this element's own children, so they are valid only while it lives and
// that list is unchanged.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const
{
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children)
        if (child.name == childName)
            found.push_back(&child);
    return found;
}

} // namespace vantorix
