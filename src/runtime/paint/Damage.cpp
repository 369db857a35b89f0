#include "runtime/paint/Damage.h"

#include <algorithm>
#include <map>
#include <utility>

namespace runtime {

namespace {

/// Each rectangle costs a pass over the scene, so beyond this many they are joined.
constexpr std::size_t MAX_RECTANGLES = 16;

} // namespace

std::vector<Rect> Damage::advance(const Scene& scene)
{
    std::vector<Shown> shown = flatten(scene);
    std::multimap<const Artwork*, std::size_t> unmatched;
    for (std::size_t index = 0; index < m_shown.size(); ++index)
        unmatched.emplace(m_shown[index].artwork, index);

    std::size_t topmost = 0;
    for (const Shown& now : shown) {
        const auto match = unmatched.lower_bound(now.artwork);
        // One that used to lie beneath an artwork that it now covers counts as removed and added.
        if (match == unmatched.end() || match->first != now.artwork || match->second < topmost) {
            add(now.area);
            continue;
        }
        topmost = match->second;
        compare(m_shown[topmost], now);
        unmatched.erase(match);
    }
    for (const auto& [artwork, index] : unmatched)
        add(m_shown[index].area);
    m_shown = std::move(shown);
    return std::exchange(m_dirty, {});
}

std::vector<Damage::Shown> Damage::flatten(const Scene& scene)
{
    std::vector<Shown> shown;
    std::vector<std::pair<Effect, bool>> groups;
    std::vector<std::size_t> ends;
    for (std::size_t index = 0; index < scene.items().size(); ++index) {
        for (; !ends.empty() && ends.back() <= index; ends.pop_back())
            groups.pop_back();
        const Scene::Item& item = scene.items()[index];
        if (!item.artwork) {
            groups.emplace_back(item.effect, true);
            ends.push_back(item.end);
            continue;
        }
        shown.push_back({item.artwork, item.artwork->revision(), item.matrix, item.area, groups});
        for (auto& [effect, first] : groups)
            first = false;
    }
    return shown;
}

void Damage::compare(const Shown& before, const Shown& now)
{
    if (before.matrix == now.matrix && before.area == now.area && before.groups == now.groups) {
        if (before.revision == now.revision)
            return;
        if (const auto changed = now.artwork->changedSince(before.revision))
            return add(pixelsAround(now.matrix.mapRect(*changed)).intersected(now.area));
    }
    add(before.area);
    add(now.area);
}

void Damage::add(Rect area)
{
    if (area.isEmpty())
        return;
    const bool crowded = m_dirty.size() == MAX_RECTANGLES;
    const auto joins = [&](const Rect& other) { return crowded || !other.intersected(area).isEmpty(); };
    for (auto other = m_dirty.end(); (other = std::find_if(m_dirty.begin(), m_dirty.end(), joins)) != m_dirty.end();) {
        area = area.united(*other);
        m_dirty.erase(other);
    }
    m_dirty.push_back(area);
}

} // namespace runtime
