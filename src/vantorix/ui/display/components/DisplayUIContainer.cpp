/*
 * Finds parts of a clip by dotted path and wraps each in a widget of the class wired for an
 * interface name. getChildByPath walks to the node, takes the interface asked for or infers one
 * from the last segment, and returns the cached widget or builds a new one through the IOC
 * manager, which must therefore be set before the first part is wrapped. The cached widgets also
 * receive later layer managers and are destroyed with this container. The add and remove methods
 * work on the nodes directly and leave the cache alone.
 */
#include "vantorix/ui/display/components/DisplayUIContainer.h"

#include "runtime/display/Clip.h"
#include "vantorix/ioc/IOCManager.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <regex>
#include <unordered_map>

namespace vantorix {

namespace {

/// A row of the name table: an interface name and the pattern that an instance name holds anywhere for it.
struct ComponentType {
    std::string_view interfaceName;
    std::regex suffix;

    bool check(std::string_view name) const { return std::regex_search(name.begin(), name.end(), suffix); }
};

/// Tried in this order; the first match wins, so "listLabel" is a list and "btnToggle" a button. Only the first
/// letter of each pattern is free of case.
const std::array<ComponentType, 9>& componentTypes()
{
    static const std::array<ComponentType, 9> TYPES{
        ComponentType{"UIList", std::regex("[lL]ist", std::regex::optimize)},
        ComponentType{"UIButton", std::regex("[bB]tn", std::regex::optimize)},
        ComponentType{"UIToggleButton", std::regex("[tT]oggle", std::regex::optimize)},
        ComponentType{"UIScroll", std::regex("[sS]croll", std::regex::optimize)},
        ComponentType{"UIProgressBar", std::regex("[pP]rogressBar", std::regex::optimize)},
        ComponentType{"UILabel", std::regex("[lL]abel", std::regex::optimize)},
        ComponentType{"UITextInput", std::regex("[tT]extInput", std::regex::optimize)},
        ComponentType{"UIImageHolder", std::regex("[iI]mageHolder", std::regex::optimize)},
        ComponentType{"NineSliceBitmap", std::regex("[nN]ineSliceBitmap", std::regex::optimize)},
    };
    return TYPES;
}

/// The table's interface for an instance name, or nothing. Screens look their parts up again and again, and the art
/// has a few hundred names, so each name is matched once.
std::string_view tableInterfaceFor(std::string_view name)
{
    // Shared by all containers and never emptied. The values point at string literals, so they
    // outlive any caller's name.
    static std::unordered_map<std::string, std::string_view> known;
    const std::string key(name);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const auto& types = componentTypes();
    const auto* type = std::ranges::find_if(types, [name](const ComponentType& row) { return row.check(name); });
    // A name without a match is stored as an empty view, so it does not run through the nine
    // patterns again.
    return known[key] = type == types.end() ? std::string_view() : type->interfaceName;
}

// "panel.btnOk" gives "panel" and "btnOk"; an empty path gives one empty segment. For the last
// piece dot is npos, and substr cuts the oversized length at the end of the path.
std::vector<std::string_view> segments(std::string_view path)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto dot = path.find('.', start);
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

} // namespace

DisplayUIContainer::DisplayUIContainer() = default;
DisplayUIContainer::~DisplayUIContainer() = default;

std::string_view DisplayUIContainer::interfaceFor(std::string_view name, const runtime::Node& node)
{
    // The name goes before the node's kind: a clip of many frames called "btnPlay" is a button,
    // not a movie.
    if (const auto named = tableInterfaceFor(name); !named.empty())
        return named;
    const auto* clip = dynamic_cast<const runtime::Clip*>(&node);
    return clip && clip->totalFrames() > 1 ? "UIMovie" : "UIContainer";
}

std::shared_ptr<runtime::Node> DisplayUIContainer::walk(std::string_view path) const
{
    std::shared_ptr<runtime::Node> node = m_content;
    if (path.empty())
        return node;
    for (const auto segment : segments(path)) {
        const auto* container = node ? node->asContainer() : nullptr;
        // A missing segment, or one below a node that is no container, makes node null, and it
        // stays null for the remaining segments.
        node = container ? container->childNamed(segment) : nullptr;
    }
    return node;
}

runtime::Container* DisplayUIContainer::nodeAt(std::string_view path) const
{
    const auto node = walk(path);
    return node ? node->asContainer() : nullptr;
}

std::shared_ptr<UIComponent> DisplayUIContainer::getChildByPath(std::string_view path, std::string_view interfaceName)
{
    const auto dot = path.rfind('.');
    const auto name = dot == std::string_view::npos ? path : path.substr(dot + 1);
    // An empty path, or one ending in a dot, names no part and gives null. The walk comes before
    // the cache, so a part that has left the clip gives null even if a widget for it is cached.
    const auto object = name.empty() ? nullptr : walk(path);
    if (!object)
        return nullptr;
    if (interfaceName.empty())
        interfaceName = interfaceFor(name, *object);
    // For "panel.btnOk" the key is "UIButton#panel.btnOk". Asking for the same part under another
    // interface makes a second widget over the same node.
    auto key = fmt::format("{}#{}", interfaceName, path);
    if (const auto cached = m_cache.find(key); cached != m_cache.end())
        return cached->second;

    // An absent part returns null, but absent wiring throws: logic_error without a manager,
    // runtime_error for an interface with no class.
    const auto manager = m_iocManager.lock();
    if (!manager)
        throw std::logic_error(fmt::format(R"(A container without wiring was asked for "{}")", path));
    const IOCClass* type = manager->getInterfaceClass(interfaceName);
    if (!type)
        throw std::runtime_error(
            fmt::format(R"(No widget class is wired for {}, asked for at "{}")", interfaceName, path));
    auto widget = type->construct<UIComponent>();
    // initComponent works on the content, so it comes last, once the widget has its clip and
    // managers. If it throws, nothing is cached.
    widget->setContent(object);
    widget->setLayerManager(layerManager());
    if (auto* container = dynamic_cast<UIContainer*>(widget.get()))
        container->setIocManager(manager.get());
    widget->initComponent();
    m_cache.emplace(std::move(key), widget);
    return widget;
}

void DisplayUIContainer::setLayerManager(UILayerManager* layerManager)
{
    DisplayUIComponent::setLayerManager(layerManager);
    // Cached widgets got the manager when they were built, so a change has to be passed on.
    for (const auto& [key, widget] : m_cache)
        widget->setLayerManager(layerManager);
}

void DisplayUIContainer::destroyComponent()
{
    // The cache is emptied before the loop, so a call back into this container cannot change the
    // map being iterated. The parts go before the container lets go of its own clip.
    for (const auto& [key, widget] : std::exchange(m_cache, {}))
        widget->destroyComponent();
    DisplayUIComponent::destroyComponent();
}

void DisplayUIContainer::addChildAtByPath(UIComponent& widget, int index, std::string_view path)
{
    if (auto* node = nodeAt(path); node && widget.content())
        node->addChildAt(widget.content(), index);
}

void DisplayUIContainer::addChildByPath(UIComponent& widget, std::string_view path)
{
    if (auto* node = nodeAt(path); node && widget.content())
        node->addChild(widget.content());
}

void DisplayUIContainer::removeChildAtByPath(int index, std::string_view path)
{
    // An index outside 0 to childCount() - 1 is ignored.
    if (auto* node = nodeAt(path); node && index >= 0 && index < node->childCount())
        node->removeChildAt(index);
}

void DisplayUIContainer::removeChildByPath(UIComponent& widget, std::string_view path)
{
    if (auto* node = nodeAt(path); node && widget.content())
        node->removeChild(*widget.content());
}

void DisplayUIContainer::addChildWithPath(UIComponent& widget, std::string_view path)
{
    if (!m_content || !widget.content())
        return;
    // The path is not walked here: it becomes the name of the widget's clip, which is added
    // directly under this one.
    widget.content()->setName(std::string(path));
    m_content->addChild(widget.content());
}

void DisplayUIContainer::swapChildren(UIComponent& first, UIComponent& second)
{
    if (m_content && first.content() && second.content())
        m_content->swapChildren(*first.content(), *second.content());
}

IOCManager* DisplayUIContainer::iocManager() const
{
    return m_iocManager.get();
}

void DisplayUIContainer::setIocManager(IOCManager* iocManager)
{
    m_iocManager = iocManager;
}

} // namespace vantorix
