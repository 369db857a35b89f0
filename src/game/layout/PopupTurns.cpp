/*
 * Decides which popups show when their frames lie over each other. Entries collect in m_standing
 * through stand(); settle() then walks them in claim order, lets each take its place if no popup
 * already placed overlaps it, and hides the rest. Entries hold weak pointers, so they do not keep
 * a popup alive, and settle() first drops those that have left their layer. A new or moved frame
 * takes effect only at the next settle().
 */
#include "game/layout/PopupTurns.h"

#include "game/layout/Popup.h"
#include "vantorix/ui/components/UIContainer.h"

#include <algorithm>

namespace game {

namespace {

/// Frames that only touch, or meet by a hair of rounding, do not lie over each other.
constexpr double TOUCH = 1;

bool overlap(const runtime::Rect& a, const runtime::Rect& b)
{
    // If a ends at x 100 and b starts at 99.5, the shared width is 0.5, not above TOUCH, so they
    // do not overlap.
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > TOUCH &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > TOUCH;
}

} // namespace

void PopupTurns::stand(const std::shared_ptr<Popup>& popup, Kind kind, int layer, runtime::Rect frame)
{
    const auto found =
        std::ranges::find_if(m_standing, [&](const Standing& each) { return each.popup.lock() == popup; });
    if (found != m_standing.end()) {
        // Only the frame changes: kind, layer and arrival stay, so a moved popup keeps its turn.
        found->frame = frame;
        return;
    }
    m_standing.push_back({popup, kind, layer, frame, m_arrivals++});
}

void PopupTurns::dropRemoved()
{
    std::erase_if(m_standing, [](const Standing& each) {
        const auto popup = each.popup.lock();
        if (popup && popup->isOnLayer())
            return false;
        if (popup && each.hidden)
            show(*popup, true);
        return true;
    });
}

void PopupTurns::clear()
{
    for (const auto& each : m_standing)
        if (const auto popup = each.popup.lock(); popup && each.hidden)
            show(*popup, true);
    m_standing.clear();
}

std::vector<PopupTurns::Standing*> PopupTurns::claimOrder()
{
    // The pointers lead into m_standing and hold only until it grows or shrinks, so settle() asks
    // for them after dropRemoved().
    std::vector<Standing*> order;
    for (auto& each : m_standing)
        order.push_back(&each);
    std::ranges::stable_sort(order, [](const Standing* a, const Standing* b) {
        if (a->kind != b->kind)
            return a->kind == Kind::Dialog;
        if (a->layer != b->layer)
            return a->layer > b->layer;
        return a->kind == Kind::Dialog ? a->arrival > b->arrival : a->arrival < b->arrival;
    });
    return order;
}

void PopupTurns::settle(const std::function<void(const Popup&)>& firstShown)
{
    dropRemoved();
    std::vector<const Standing*> shown;
    for (Standing* each : claimOrder()) {
        const auto popup = each->popup.lock();
        const bool free =
            std::ranges::none_of(shown, [&](const Standing* other) { return overlap(other->frame, each->frame); });
        // A hidden popup takes no place: if dialog A covers notice B, and notice C overlaps only
        // B, C still shows.
        if (free)
            shown.push_back(each);
        if (each->hidden == !free)
            continue;
        each->hidden = !free;
        show(*popup, free);
        // Reached only on a change, so firstShown hears popups that had to wait, not one free
        // since its arrival. It must not add or remove entries, as the loop holds pointers to
        // them.
        if (free && !std::exchange(each->shownOnce, true) && firstShown)
            firstShown(*popup);
    }
    // A popup that shows from its arrival on has shown once.
    for (auto& each : m_standing)
        if (!each.hidden)
            each.shownOnce = true;
}

bool PopupTurns::stands(const Popup& popup) const
{
    return std::ranges::any_of(m_standing, [&](const Standing& each) { return each.popup.lock().get() == &popup; });
}

bool PopupTurns::waits(const Popup& popup) const
{
    return std::ranges::any_of(m_standing,
                               [&](const Standing& each) { return each.hidden && each.popup.lock().get() == &popup; });
}

void PopupTurns::show(Popup& popup, bool shown)
{
    if (popup.uiContainer())
        popup.uiContainer()->setVisible(shown);
    if (popup.overlay())
        popup.overlay()->setVisible(shown);
}

} // namespace game
