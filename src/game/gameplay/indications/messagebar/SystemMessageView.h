#pragma once

#include "game/layout/Popup.h"

#include <string>

namespace game {

/// A system line at the top centre of the drawing area; its clip moves it and lets it fade.
class SystemMessageView : public Popup {
public:
    /// Shows the text and plays the clip on from the frame it stands on.
    void setMessage(const std::string& text);
};

} // namespace game
