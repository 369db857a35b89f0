#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The shop's front: a button for each category and the way to more gold. Raises `ShopEvent`s.
class ShopView : public Popup {
public:
    void initialize(std::shared_ptr<runtime::Container> container) override;

private:
    void open(std::string_view shopId);
};

} // namespace game
