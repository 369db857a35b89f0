#pragma once

#include "game/mvc/View.h"
#include "runtime/geometry/Color.h"

#include <string>

namespace runtime {
class KeyEvent;
}

namespace vantorix {
class UIButton;
class UILabel;
class UIScroll;
class UITextInput;
} // namespace vantorix

namespace game {

/// The chat under the players list: a log of lines with coloured names above a text field and a send button.
class ChatView : public View {
public:
    static constexpr std::string_view CHAT_EVENT = "chat";
    static constexpr auto DEFAULT_CHAT_MESSAGE = "Click here to chat!";
    static constexpr auto DEFAULT_GUESS_MESSAGE = "Click here to guess!";
    static constexpr auto DEFAULT_EMPTY_MESSAGE = "";
    static constexpr int WIDTH = 180;
    static constexpr int HEIGHT = 246;
    /// Characters of a name or a line that the log shows: no player types more, and laying out a text without end
    /// would stall the match.
    static constexpr std::size_t LONGEST_LINE = 500;

    using View::initialize;
    /// Takes the screen's "leftTable.chatHolder".
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

    /// What the player typed, without the placeholder.
    const std::string& text() const { return m_text; }
    bool enabled() const;
    /// Disabling also takes the keyboard focus out of the field.
    void setEnabled(bool enabled);
    void clearText();
    void setFocusOnTextField();
    void logLabeledText(const std::string& name, const std::string& text, runtime::Rgb color = 0);
    void setButtonText(const std::string& text);
    void setDefaultText(const std::string& text);
    void handleKeyDown(const runtime::KeyEvent& event);
    /// A height in the stage's units: the background takes it, the log grows with it, and the field and its button
    /// keep to the bottom. The width stays as drawn.
    void setSize(int width, int height);
    /// Back to the layout as drawn.
    void toInitialLayout();

    const std::shared_ptr<vantorix::UILabel>& log() const { return m_log; }
    const std::shared_ptr<vantorix::UITextInput>& input() const { return m_input; }
    const std::shared_ptr<vantorix::UIButton>& button() const { return m_button; }

private:
    /// The text, cut at the longest line that the log shows.
    static std::string cut(const std::string& text);
    void onKeyDown(const runtime::KeyEvent& event);
    void onChange();
    void onFocusIn();
    void onFocusOut();
    void onSend();
    /// Empties the field of its placeholder.
    void dropPlaceholder();

    std::string m_text;
    std::string m_placeholder;
    bool m_focused = false;
    std::shared_ptr<vantorix::UILabel> m_log;
    std::shared_ptr<vantorix::UITextInput> m_input;
    std::shared_ptr<vantorix::UIButton> m_button;
    std::shared_ptr<vantorix::UIScroll> m_scroll;
    std::shared_ptr<runtime::Node> m_background;
    /// The layout as drawn, in the chat's own units.
    struct Drawn {
        double height = 0;
        runtime::Point button;
        runtime::Point input;
        double log = 0;
        double scroll = 0;
    } m_drawn;
};

} // namespace game
