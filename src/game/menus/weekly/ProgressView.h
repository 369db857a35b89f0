#pragma once

#include "game/mvc/View.h"

namespace game {

/// The main menu's bar of the friends who played this week, on the child "friends.days" of the main menu.
class ProgressView : public View {
public:
    using View::initialize;
    /// Takes the menu's child "friends.days"; a menu without one shows no bar.
    void initialize(vantorix::UIContainer& menu);
};

} // namespace game
