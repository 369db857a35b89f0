#pragma once

#include "game/layout/Popup.h"
#include "game/menus/gifting/MessageCell.h"
#include "vantorix/ui/components/UIListDataProvider.h"
#include "vantorix/ui/components/UIListDelegate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantorix {
class ContentAsset;
class UIList;
} // namespace vantorix

namespace game {

class Friend;

/// One open request shown in the message center.
struct MessageRow {
    /// Null when the sender is not among the loaded friends.
    std::shared_ptr<Friend> from;
    std::string sender;
    std::string image;
    std::string type;
    std::string text;
    std::string requestID;
};

/// The message center ("mssgCenter"): the gifts to collect, the asks to answer and the challenges to guess.
class MessageCenterView : public Popup, public vantorix::UIListDataProvider, public vantorix::UIListDelegate {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr double ROW_HEIGHT = 68;

    void initialize(std::shared_ptr<runtime::Container> container) override;
    void setMessages(std::vector<MessageRow> messages);
    const std::vector<MessageRow>& messages() const { return m_messages; }
    int messageCount() const { return static_cast<int>(m_messages.size()); }
    void removeMessage(const std::string& requestID);
    const std::shared_ptr<vantorix::ContentAsset>& contentAsset() const { return m_contentAsset; }
    void setContentAsset(std::shared_ptr<vantorix::ContentAsset> asset) { m_contentAsset = std::move(asset); }
    vantorix::UIList& list() const { return *m_list; }
    void destroy() override;

    int numberOfRows(vantorix::UIList& list) override;
    std::shared_ptr<vantorix::UIComponent> cellAtIndex(vantorix::UIList& list, int row) override;
    double cellHeightAtIndex(vantorix::UIList& list, int row) override;
    void clikedCellAtIndex(vantorix::UIList& list, int row) override;

private:
    void redraw();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    std::shared_ptr<vantorix::UIList> m_list;
    std::vector<MessageRow> m_messages;
    /// The request each cell shows, so that a reused cell filled with another one is enabled again.
    std::map<const vantorix::UIComponent*, std::string> m_cellRequests;
};

} // namespace game
