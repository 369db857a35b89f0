/*
 * Keeps the chat's log, text field and button working together, and reports both Enter and a press
 * on the button through one chat event. The placeholder is written into the field as ordinary
 * text, so m_text, fed by the change event, is what tells typed text from it, and focus changes
 * decide which of the two is shown. The layout measured in initialize is the base for later
 * resizing.
 */
#include "game/gameplay/chat/ChatView.h"

#include "runtime/core/Strings.h"

#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIScroll.h"
#include "vantorix/ui/components/UITextInput.h"

namespace game {

using runtime::Event;
using runtime::KeyEvent;
using runtime::PointerEvent;

void ChatView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    const auto& chat = uiContainer();
    m_log = chat->child<vantorix::UILabel>("chatLabel");
    m_input = chat->child<vantorix::UITextInput>("textInput");
    m_button = chat->child<vantorix::UIButton>("guess_btn");
    m_scroll = chat->child<vantorix::UIScroll>("ScrollBar");
    m_log->setText("");
    m_input->setText("");
    m_text.clear();
    m_placeholder.clear();
    m_focused = false;
    m_scroll->setContentToScroll(m_log);
    m_scroll->redraw();
    m_background = childByPath("chatBackgroundNineSliceBitmap");
    // Measured before any resize. setSize and toInitialLayout both start from these numbers, so
    // repeated resizing does not add up.
    m_drawn = {.height = m_background ? m_background->height() : HEIGHT,
               .button = m_button->position(),
               .input = m_input->position(),
               .log = m_log->height(),
               .scroll = m_scroll->height()};
    m_input->addListener(KeyEvent::KEY_DOWN, this, &ChatView::onKeyDown);
    m_input->addListener(PointerEvent::PRESS, this, &ChatView::dropPlaceholder);
    m_input->addListener(Event::CHANGE, this, &ChatView::onChange);
    m_input->addListener(Event::FOCUS_IN, this, &ChatView::onFocusIn);
    m_input->addListener(Event::FOCUS_OUT, this, &ChatView::onFocusOut);
    m_button->addListener(PointerEvent::PRESS, this, &ChatView::onSend);
}

void ChatView::destroy()
{
    m_log = nullptr;
    m_input = nullptr;
    m_button = nullptr;
    m_scroll = nullptr;
    m_background = nullptr;
    View::destroy();
}

void ChatView::setSize(int, int height)
{
    if (!m_background)
        return;
    const auto* parent = m_background->parent();
    const auto inverse = parent ? parent->globalMatrix().inverted() : std::nullopt;
    // Turns stage units into the parent's own: under a parent shown at twice its size the
    // inverse's d is 0.5, so 600 becomes 300, and against a drawn height of 246 the parts shift or
    // grow by 54. A matrix without an inverse leaves the height as given.
    const double own = inverse ? height * inverse->d : height;
    const double grown = own - m_drawn.height;
    m_background->setHeight(own);
    m_button->setPosition({m_drawn.button.x, m_drawn.button.y + grown});
    m_input->setPosition({m_drawn.input.x, m_drawn.input.y + grown});
    m_log->setHeight(m_drawn.log + grown);
    m_scroll->setHeight(m_drawn.scroll + grown);
    m_scroll->redraw();
}

void ChatView::toInitialLayout()
{
    if (!m_background)
        return;
    m_background->setHeight(m_drawn.height);
    m_button->setPosition(m_drawn.button);
    m_input->setPosition(m_drawn.input);
    m_log->setHeight(m_drawn.log);
    m_scroll->setHeight(m_drawn.scroll);
    m_scroll->redraw();
}

bool ChatView::enabled() const
{
    return m_input && m_input->enabled();
}

void ChatView::setEnabled(bool enabled)
{
    if (!m_input)
        return;
    m_input->setEnabled(enabled);
    m_button->setEnabled(enabled);
    if (!enabled)
        m_log->setFocus();
}

void ChatView::clearText()
{
    m_text.clear();
    if (m_input)
        m_input->setText("");
}

void ChatView::setFocusOnTextField()
{
    if (m_input)
        m_input->setFocus();
}

// The colour is set between the two appends so that its range covers the label alone: on an empty
// log the name "Ann" gives 0 to 5, the length of "Ann: ".
void ChatView::logLabeledText(const std::string& name, const std::string& text, runtime::Rgb color)
{
    if (!m_log)
        return;
    const auto begin = static_cast<int>(m_log->text().size());
    m_log->appendText(cut(name) + ": ");
    auto format = m_log->defaultTextFormat();
    format.color = color;
    m_log->setTextFormat(format, begin, static_cast<int>(m_log->text().size()));
    m_log->appendText(cut(text) + "\n");
    // Scrolled after the append, so that the furthest position counts the new line.
    m_log->setScrollV(m_log->maxScrollV());
    m_scroll->redraw();
}

// A character takes at least one byte in UTF-8, so a text of up to 500 bytes passes without being
// split. 600 bytes of two-byte letters are 300 characters and pass whole; 501 characters become
// 500 and an ellipsis.
std::string ChatView::cut(const std::string& text)
{
    if (text.size() <= LONGEST_LINE)
        return text;
    auto characters = runtime::toCharacters(text);
    if (characters.size() <= LONGEST_LINE)
        return text;
    characters.resize(LONGEST_LINE);
    return runtime::toUtf8(characters) + "\u2026";
}

void ChatView::setButtonText(const std::string& text)
{
    if (m_button)
        m_button->setText(text);
}

void ChatView::setDefaultText(const std::string& text)
{
    m_placeholder = text;
    if (m_input)
        m_input->setPlaceholder(m_placeholder);
    // A field in use or holding typed text is not overwritten; onFocusOut puts the new placeholder
    // in later if nothing was typed.
    if (m_input && !m_focused && m_text.empty())
        m_input->setText(m_placeholder);
}

void ChatView::handleKeyDown(const KeyEvent&)
{
    dropPlaceholder();
    setFocusOnTextField();
}

void ChatView::onKeyDown(const KeyEvent& event)
{
    if (event.key == runtime::Key::Enter)
        dispatch(CHAT_EVENT);
}

void ChatView::onChange()
{
    m_text = m_input->text();
}

void ChatView::onFocusIn()
{
    m_focused = true;
    dropPlaceholder();
}

void ChatView::onFocusOut()
{
    m_focused = false;
    if (m_text.empty())
        m_input->setText(m_placeholder);
}

void ChatView::onSend()
{
    dispatch(CHAT_EVENT);
}

// m_text decides, not what the field shows: once something is typed the field is left alone, so a
// press or a return of focus in the middle of a draft loses nothing.
void ChatView::dropPlaceholder()
{
    if (m_input && m_text.empty())
        m_input->setText("");
}

} // namespace game
