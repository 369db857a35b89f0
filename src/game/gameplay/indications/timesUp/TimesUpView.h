#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Says that the time of the turn ran out, and which word nobody found.
class TimesUpView : public Popup {
public:
    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;

    void setLastWord(const std::string& word);
    bool waitsItsTurn() const override { return true; }
};

} // namespace game
