#pragma once

#include "vantorix/ui/display/components/DisplayUIContainer.h"

#include <memory>
#include <string>

namespace vantorix {
class UIButton;
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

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

} // namespace game
