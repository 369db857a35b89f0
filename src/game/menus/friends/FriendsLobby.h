#pragma once

#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace vantorix {
class ContentAsset;
class MultiplayerMessage;
class Room;
} // namespace vantorix

namespace game {

class GiftingController;
class InviteController;
class ReceivedReportsController;

/// The way the friends bar's actions reach gifting and invitations, which the lobby owns.
class FriendsLobby : public runtime::EventDispatcher {
public:
    FriendsLobby(std::shared_ptr<GiftingController> gifting, std::shared_ptr<InviteController> invite,
                 std::shared_ptr<ReceivedReportsController> receivedReports);
    ~FriendsLobby() override;

    /// After the player's data has loaded.
    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<vantorix::ContentAsset> inGameAssets);
    /// Hears the friends bar's actions, as the main menu passes them on.
    void listenTo(runtime::EventDispatcher& mainMenu);
    /// A "giftMessage" reply; `force` shows the message center even when it is empty.
    void onGiftMessage(const vantorix::MultiplayerMessage& message, bool force);
    /// A challenge row of the message center asks to be guessed.
    void setGuessHandler(std::function<void(const std::string& challengeID)> handler)
    {
        m_guessHandler = std::move(handler);
    }
    const std::shared_ptr<ReceivedReportsController>& receivedReports() const { return m_receivedReports; }
    const std::shared_ptr<GiftingController>& gifting() const { return m_gifting; }
    const std::shared_ptr<InviteController>& invite() const { return m_invite; }

private:
    std::shared_ptr<GiftingController> m_gifting;
    std::shared_ptr<InviteController> m_invite;
    std::shared_ptr<ReceivedReportsController> m_receivedReports;
    std::function<void(const std::string&)> m_guessHandler;
};

} // namespace game
