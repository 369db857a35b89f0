#pragma once

#include "game/gameplay/tools/drawing/listselector/ListSelectorControllerDelegate.h"
#include "game/mvc/RoomBaseController.h"

#include <map>

namespace vantorix {
class ContentAsset;
}

namespace game {

class ListSelectorController;
class ShopMessagesView;
class ShopView;

/// The shop that the top bar's store button opens: its categories, each a product list bought in the device's store,
/// and during a match a notice of the match's state above it.
class ShopController : public RoomBaseController, public ListSelectorControllerDelegate {
public:
    /// Each category's list symbol.
    static const std::map<std::string, std::string, std::less<>>& LIST_SYMBOLS();

    ShopController();
    ~ShopController() override;

    void initialize(std::shared_ptr<vantorix::Room> serviceRoom, std::shared_ptr<vantorix::ContentAsset> inGameBundle);
    void toggleVisibility();
    void show();
    /// Opens one category; nothing while a list is open.
    void showShop(std::string_view shopType);
    void hide();
    /// Closes the open product list, if any.
    void closeList();
    void destroy() override;
    /// Shown while its view lies on a layer.
    bool shown() const;

    /// The match room while the player is in a match.
    const std::shared_ptr<vantorix::Room>& gameRoom() const { return m_gameRoom; }
    void setGameRoom(std::shared_ptr<vantorix::Room> room) { m_gameRoom = std::move(room); }
    const std::shared_ptr<ListSelectorController>& productList() const { return m_list; }
    const std::shared_ptr<ShopView>& shopView() const { return m_view; }
    const std::shared_ptr<ShopMessagesView>& messagesView() const { return m_messages; }

    void selectedItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;
    void boughtItem(ListSelectorController& sender, int selectorId, int row, const std::string& data) override;

private:
    void onOpen(const runtime::Event& event);
    void closeMessages();
    void onClockTick();
    void onMatchStatusChange();

    std::shared_ptr<vantorix::ContentAsset> m_bundle;
    std::shared_ptr<vantorix::Room> m_gameRoom;
    std::shared_ptr<ShopView> m_view;
    std::shared_ptr<ListSelectorController> m_list;
    std::shared_ptr<ShopMessagesView> m_messages;
};

} // namespace game
