#pragma once

#include "game/layout/Popup.h"

#include <string>

namespace game {

/// A system line at the top centre of the drawing area; its clip moves it and lets it fade.
class SystemMessageView : public Popup {
public:
    /// Shows the text and plays the clip on from the frame it stands on.
    /// A name that opens the text, of this many characters, ends in an ellipsis before the rest does.
    void setMessage(const std::string& text, int nameCharacters = 0);
};

} // namespace game
