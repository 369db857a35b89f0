#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantorix {

/// An element of a parsed XML document; whatever is absent reads as the empty text.
struct XmlElement {
    /// The document's root element. A malformed text throws an error that names `source` and the line.
    static XmlElement parse(std::string_view document, std::string_view source = "XML");

    std::string attribute(std::string_view attributeName) const;
    /// The text of the first child of that name.
    std::string childText(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;

    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
};

} // namespace vantorix
