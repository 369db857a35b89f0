#pragma once

#include "vantorix/ui/display/components/DisplayUIMovie.h"

namespace runtime {
class Surface;
}

namespace vantorix {
class UIImageHolder;
class UILabel;
class UIToggleButton;
} // namespace vantorix

namespace game {

/// One friend of the friend selector ("friendSlot"): a tick, the name and the picture; frame 1 online, 2 offline.
/// A click anywhere on it flips the tick.
class FriendSelectorCell : public vantorix::DisplayUIMovie {
public:
    static constexpr std::string_view INTERFACE = "FriendSelectorCell";
    static constexpr std::string_view FRIEND_SELECTED = "friendselected";

    void initComponent() override;
    void setFriendData(const std::string& name, const std::string& id, std::shared_ptr<runtime::Surface> picture,
                       bool selected, bool online);
    const std::string& friendId() const { return m_friendId; }
    bool selected() const;

private:
    std::string m_friendId;
    std::shared_ptr<vantorix::UIToggleButton> m_check;
    std::shared_ptr<vantorix::UILabel> m_name;
    std::shared_ptr<vantorix::UIImageHolder> m_picture;
};

} // namespace game
