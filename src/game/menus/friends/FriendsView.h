#pragma once

#include "game/mvc/View.h"

namespace game {

/// The main menu's friends panel, on the child "friends" of the main menu.
class FriendsView : public View {
public:
    using View::initialize;
    /// Takes the menu's child "friends"; a menu without one shows no panel.
    void initialize(vantorix::UIContainer& menu);
};

} // namespace game
