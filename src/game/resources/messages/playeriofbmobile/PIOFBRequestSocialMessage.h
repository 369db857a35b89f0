#pragma once

#include "vantorix/messages/SocialMessage.h"

namespace game {

/// An app request to friends: a gift, an ask, a challenge, an invitation or a nudge.
class PIOFBRequestSocialMessage : public vantorix::SocialMessage {
public:
    PIOFBRequestSocialMessage(std::string type, runtime::Record data, Callback callback = {});

    std::string title() const { return text("title"); }
    std::string message() const { return text("message"); }
    /// The recipients' ids as the sender wrote them: "[1,2]", one bare id, or empty to let the player pick.
    std::string to() const { return text("to"); }
    /// What travels with the request, such as the room of an invitation.
    std::string data() const { return text("extraParemeters"); }
    const Callback& callback() const { return m_callback; }

private:
    std::string text(std::string_view key) const;
};

} // namespace game
