/*
 * Finds what to repaint by comparing each scene with the one before. advance() flattens the new
 * scene into a back-to-front list, pairs its entries with those kept from the last call, and lets
 * compare() add nothing, a changed part or both areas. add() joins overlapping rectangles as they
 * come in. The new list is then kept, so each call reports changes since the call before it.
 */
#include "runtime/paint/Damage.h"

#include <algorithm>
#include <utility>

namespace runtime {

namespace {

/// Each rectangle costs a pass over the scene, so beyond this many they are joined.
constexpr std::size_t MAX_RECTANGLES = 16;

} // namespace

std::vector<Rect> Damage::advance(const Scene& scene)
{
    std::vector<Shown> shown = flatten(scene);
    // The artworks shown before, by address and then back to front; kept between frames so as not to allocate.
    m_earlier.clear();
    for (std::size_t index = 0; index < m_shown.size(); ++index)
        m_earlier.emplace_back(m_shown[index].artwork, index);
    std::ranges::sort(m_earlier);
    m_matched.assign(m_earlier.size(), false);

    // Pairs may only climb the old order. With A, B before and B, A now, B takes index 1 and A's
    // index 0 falls below it, so A's new area is added here and its old one by the loop at the
    // end.
    std::size_t topmost = 0;
    for (const Shown& now : shown) {
        auto match = std::ranges::lower_bound(m_earlier, std::pair{now.artwork, std::size_t{0}});
        while (match != m_earlier.end() && match->first == now.artwork && m_matched[match - m_earlier.begin()])
            ++match;
        // One that used to lie beneath an artwork that it now covers counts as removed and added.
        if (match == m_earlier.end() || match->first != now.artwork || match->second < topmost) {
            add(now.area);
            continue;
        }
        topmost = match->second;
        compare(m_shown[topmost], now);
        m_matched[match - m_earlier.begin()] = true;
    }
    for (std::size_t entry = 0; entry < m_earlier.size(); ++entry)
        if (!m_matched[entry])
            add(m_shown[m_earlier[entry].second].area);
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
        // Only the first artwork in a group sees true. Two neighbouring groups with equal effects
        // give true, true, but one group around both artworks gives true, false, so compare() can
        // tell them apart.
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
    // Decided before any joining, so a seventeenth rectangle takes in all sixteen and one is left.
    const bool crowded = m_dirty.size() == MAX_RECTANGLES;
    const auto joins = [&](const Rect& other) { return crowded || !other.intersected(area).isEmpty(); };
    // The search restarts after each join because the grown area may now reach a rectangle it
    // missed before.
    for (auto other = m_dirty.end(); (other = std::find_if(m_dirty.begin(), m_dirty.end(), joins)) != m_dirty.end();) {
        area = area.united(*other);
        m_dirty.erase(other);
    }
    m_dirty.push_back(area);
}

} // namespace runtime
