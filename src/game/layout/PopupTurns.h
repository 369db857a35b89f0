#pragma once

#include "runtime/geometry/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class Popup;

/// Lets one popup at a time show where several would lie over each other, and keeps the others waiting, hidden.
///
/// A dialog (a popup that dims what lies under it) hides every popup that it would overlap until it leaves, and a
/// notice or tip shows only where nothing that shows stands: one that arrives while another is up waits its turn.
/// Dialogs come before notices, each in the order of their layers, the highest first; within a layer the newest
/// dialog comes first, and the notices in the order in which they arrived.
class PopupTurns {
public:
    enum class Kind { Dialog, Notice };

    /// Takes a popup into the turns, or gives one that stands already its new frame, in design units.
    void stand(const std::shared_ptr<Popup>& popup, Kind kind, int layer, runtime::Rect frame);
    /// Forgets the popups that no longer lie on a layer, showing each again for its next placing.
    void dropRemoved();
    void clear();
    /// Shows and hides the popups by the rules above; `firstShown` hears each popup as it shows for the first time.
    void settle(const std::function<void(const Popup&)>& firstShown);

    bool stands(const Popup& popup) const;
    /// Whether the popup waits, hidden, for its turn or for the dialog over it to leave.
    bool waits(const Popup& popup) const;
    bool empty() const { return m_standing.empty(); }

private:
    struct Standing {
        std::weak_ptr<Popup> popup;
        Kind kind;
        int layer;
        runtime::Rect frame;
        long arrival;
        bool hidden = false;
        bool shownOnce = false;
    };

    /// The order in which the popups may claim their place.
    std::vector<Standing*> claimOrder();
    static void show(Popup& popup, bool shown);

    std::vector<Standing> m_standing;
    long m_arrivals = 0;
};

} // namespace game
