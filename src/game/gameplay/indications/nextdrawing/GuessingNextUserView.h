#pragma once

#include "game/layout/Popup.h"
#include "runtime/geometry/Color.h"

#include <string>

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// The advice between two turns: who guessed the last word, and who draws next.
class GuessingNextUserView : public Popup {
public:
    static constexpr runtime::Rgb NAME_COLOR = 0x029A1C;
    static constexpr runtime::Rgb TEXT_COLOR = 0x000000;

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    /// The line about the last word, then that the local player draws next.
    void setDrawingNext(const std::string& lastWordLine);
    /// The line about the last word, then the next drawer's name in capitals and its colour.
    void setGuessingNext(const std::string& lastWordLine, const std::string& drawerName);
    void setPictureUrl(const std::string& url);

private:
    std::shared_ptr<vantorix::UILabel> m_label;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
};

} // namespace game
