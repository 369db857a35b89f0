#pragma once

namespace game {

/// Whoever opens the add-gold offer when the out-of-gold notice's button asks for it.
class NoGoldControllerDelegate {
public:
    virtual ~NoGoldControllerDelegate() = default;
    virtual void openAddGoldPopup() = 0;
};

} // namespace game
