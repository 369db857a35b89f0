#pragma once

namespace vantorix {
class UIFactory;
}

namespace game {

/// What the parts of the match screen reach the same way.
class MatchParts {
public:
    MatchParts() = delete;

    /// The widget factory of the current services.
    static vantorix::UIFactory& factory();
    /// The web portal's edition has no social features: no invitations, no brag.
    static bool onWebPortal();
};

} // namespace game
