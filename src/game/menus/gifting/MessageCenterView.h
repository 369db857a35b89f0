#pragma once

#include "game/layout/Popup.h"
#include "vantorix/ui/components/UIListDataProvider.h"
#include "vantorix/ui/components/UIListDelegate.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantorix {
class ContentAsset;
class UIButton;
class UIImageHolder;
class UILabel;
class UIList;
} // namespace vantorix

namespace game {

class Friend;

/// A row of the message center ("mssgSlot"): the sender's picture, the text and the one button of its kind.
class MessageCell : public vantorix::DisplayUIContainer {
public:
    static constexpr std::string_view INTERFACE = "MessageCell";

    void initComponent() override;
    void setData(const std::string& imageURL, const std::string& text, const std::string& type);
    const std::string& type() const { return m_type; }
    bool enabled() const override;
    void setEnabled(bool enabled) override;

private:
    std::string m_type;
    std::shared_ptr<vantorix::UIButton> m_collect;
    std::shared_ptr<vantorix::UIButton> m_send;
    std::shared_ptr<vantorix::UIButton> m_guess;
    std::shared_ptr<vantorix::UILabel> m_text;
    std::shared_ptr<vantorix::UIImageHolder> m_picture;
};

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
