#pragma once

#include "game/layout/Popup.h"

namespace game {

/// The room that a level-up unlocked, with its picture and a way to play there at once.
class UnlockedRoomView : public Popup {
public:
    static constexpr std::string_view PLAYNOW = "playnow";
    /// Back to the main menu.
    static constexpr std::string_view CLOSE = "close";

    void initialize(std::shared_ptr<runtime::Container> container) override;

    /// The room's number, counted from 1; kept only.
    int room() const { return m_room; }
    void setRoom(int room) { m_room = room; }
    void setRoomName(const std::string& name);
    /// Shows the picture in the popup's image holder.
    void setRoomImage(std::shared_ptr<vantorix::UIContainer> image);

private:
    int m_room = 0;
    std::shared_ptr<vantorix::UIContainer> m_roomImage;
};

} // namespace game
