/*
 * Backs the typed child lookups: one function finds a part and treats it as absent when it has no
 * clip, the other turns a failed lookup into an error that says why.
 */
#include "vantorix/ui/components/UIContainer.h"

#include "runtime/display/Clip.h"

#include <fmt/format.h>
#include <stdexcept>

namespace vantorix {

std::shared_ptr<UIComponent> UIContainer::lookUp(std::string_view path, std::string_view interfaceName)
{
    auto widget = getChildByPath(path, interfaceName);
    return widget && widget->content() ? widget : nullptr;
}

void UIContainer::throwMissing(std::string_view path, std::string_view interfaceName)
{
    const auto* clip = dynamic_cast<const runtime::Clip*>(content().get());
    const std::string symbol = clip ? clip->symbol() : std::string();
    // Looked up again because the caller's null does not tell an absent part from one of another
    // kind or without a clip.
    const auto found = getChildByPath(path, interfaceName);
    const std::string kind = interfaceName.empty() ? std::string("widget") : std::string(interfaceName);
    if (!found)
        throw std::runtime_error(fmt::format(R"(Symbol "{}" has no {} at "{}")", symbol, kind, path));
    throw std::runtime_error(fmt::format(R"(Symbol "{}" has at "{}" a {}, which is no {})", symbol, path,
                                         found->content() ? found->className() : "part without a clip", kind));
}

} // namespace vantorix
