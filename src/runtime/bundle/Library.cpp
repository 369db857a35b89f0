/*
 * Keeps a bundle's symbols by name and turns them into clips on demand. Symbols are added first,
 * then `finish` follows their uses from one to the next, and only after that can `instantiate`
 * count on the names inside them being found. Parts make their nodes by calling back into the
 * library, so a clip is built by recursion down the symbols it shows.
 */
#include "runtime/bundle/Library.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Timeline.h"

#include <fmt/core.h>

#include <algorithm>

namespace runtime {
namespace {

constexpr int SPRING_FRAMES = 8;
constexpr double SPRING_START = 0.6;

// An unnamed part leaves the node's name alone, since a maker may have set one itself, as the
// guide does with "guide_window".
void place(Node& node, const Part& part)
{
    if (!part.name.empty())
        node.setName(part.name);
    node.setPosition(part.position);
    node.setScale(part.scale.x, part.scale.y);
    node.setRotation(part.rotation);
    node.setAlpha(part.alpha);
    node.setVisible(part.visible);
}

} // namespace

Library::Library(std::string origin, std::shared_ptr<const Library> base)
    : m_origin(std::move(origin)), m_base(std::move(base))
{
    if (m_base)
        m_theme = m_base->theme();
}

void Library::add(Definition definition)
{
    // The search covers the base too, so a symbol cannot shadow one of the base.
    if (const auto* taken = find(definition.name))
        throw BundleError(fmt::format(R"({}:{}: symbol "{}": the name is taken by {}:{})", definition.file,
                                      definition.line, definition.name, taken->file, taken->line));
    // Copied first, since `definition` is moved from in the same call that takes the key.
    auto name = definition.name;
    m_definitions.emplace(std::move(name), std::make_shared<Definition>(std::move(definition)));
}

const Definition* Library::find(std::string_view name) const
{
    if (const auto found = m_definitions.find(name); found != m_definitions.end())
        return found->second.get();
    return m_base ? m_base->find(name) : nullptr;
}

std::vector<std::string> Library::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_definitions)
        names.push_back(entry.first);
    return names;
}

void Library::finish()
{
    std::vector<const Definition*> path;
    for (const auto& entry : m_definitions)
        checkUses(*entry.second, path);
}

void Library::checkUses(const Definition& definition, std::vector<const Definition*>& path) const
{
    // `path` holds just the chain of symbols being followed, compared by address. With A using B
    // and B using A, the path is A, B when A comes up again, and that throws. A symbol reached by
    // two separate branches is no loop, because it was popped after the first.
    if (std::ranges::find(path, &definition) != path.end())
        throw BundleError(
            fmt::format(R"({}:{}: symbol "{}": it shows itself)", definition.file, definition.line, definition.name));
    path.push_back(&definition);
    for (const auto& [name, line] : definition.uses) {
        const auto* used = find(name);
        if (!used)
            throw BundleError(fmt::format(R"({}:{}: symbol "{}": there is no symbol "{}")", definition.file, line,
                                          definition.name, name));
        checkUses(*used, path);
    }
    path.pop_back();
}

void Library::addSpring(const Definition& definition) const
{
    using Property = Timeline::Property;
    // Each child grows around the centre of the whole, so that the symbol keeps its own origin for the code to place.
    const auto rest = instantiate(definition);
    const Point centre = rest->bounds().center();
    auto& timeline = *definition.timeline;
    const int last = 1 + SPRING_FRAMES;
    timeline.frameCount = last;
    timeline.labels.emplace("spring", 2);
    timeline.stops = {1, last};
    for (std::size_t index = 0; index < definition.parts.size(); ++index) {
        const auto& part = definition.parts[index];
        auto& keys = timeline.tracks[index].keys;
        const auto spring = [&](Property property, double value, double start) {
            keys[property] = {{1, value, Easing::Hold}, {2, start, Easing::Hold}, {last, value, Easing::Back}};
        };
        // Frame 2 pulls each part towards the centre: with the centre at 100, a part at 50 starts
        // at 100 - 50 * 0.6 = 70 and is back at 50 on frame 9.
        spring(Property::X, part.position.x, centre.x + (part.position.x - centre.x) * SPRING_START);
        spring(Property::Y, part.position.y, centre.y + (part.position.y - centre.y) * SPRING_START);
        spring(Property::ScaleX, part.scale.x, part.scale.x * SPRING_START);
        spring(Property::ScaleY, part.scale.y, part.scale.y * SPRING_START);
    }
}

std::shared_ptr<Clip> Library::instantiate(const Definition& definition) const
{
    // The exchange marks the symbol before its keys are laid, which ends the recursion through
    // `addSpring` and lays them once.
    if (definition.springs && !std::exchange(definition.sprung, true))
        addSpring(definition);
    std::vector<std::shared_ptr<Node>> authored;
    authored.reserve(definition.parts.size());
    for (const auto& part : definition.parts) {
        auto node = part.make(*this);
        place(*node, part);
        authored.push_back(std::move(node));
    }
    // The clip gets the definition's own timeline, shared by all its instances, so the spring's
    // keys must be in place first.
    auto clip = std::make_shared<Clip>(definition.timeline, std::move(authored));
    clip->setSymbol(definition.name);
    clip->setSliceGrid(definition.sliceGrid);
    return clip;
}

} // namespace runtime
