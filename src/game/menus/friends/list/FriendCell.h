#pragma once

#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace game {

/// One row of the friends bar: rank, name, level and picture, with the buttons its kind of row has. Its buttons
/// become plain events of the cell, which the list's controller hears.
class FriendCell : public vantorix::DisplayUIContainer {
public:
    static constexpr std::string_view INTERFACE = "FriendCell";
    static constexpr std::string_view SEND_MESSAGE = "sendMessage";
    static constexpr std::string_view ASK = "ask";
    static constexpr std::string_view NUDGE = "nudge";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view ROLL_OVER_CONTENT = "rollOverContent";
    /// Sent as the pointer leaves the row's area; nothing needs it.
    static constexpr std::string_view ROLL_OUT_CONTENT = "tollOutContent";

    void initComponent() override;
    void destroyComponent() override;

    /// The row it shows; the rank reads one more.
    void setIndex(int row);
    int index() const { return m_index; }
    void setLabel(const std::string& name);
    void setXp(int level);
    /// Loads the picture into the holder, which stays hidden until a first picture has come; an empty address, or
    /// the one already shown or on its way, changes nothing.
    void setImageUrl(const std::string& address);
    const std::string& imageUrl() const { return m_imageUrl; }
    /// The send button shows until a gift was sent.
    void setSentGift(bool sent);
    /// The ask button shows in the send button's place, until a gift was asked for; set after `setSentGift`.
    void setRequestedGift(bool requested);

private:
    void showPart(std::string_view path, bool visible);
    void setText(std::string_view path, const std::string& text);

    int m_index = 0;
    std::string m_imageUrl;
};

} // namespace game
