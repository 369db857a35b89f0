/*
 * Runs the guest form: it binds the popup's named children, keeps the chosen gender in step with
 * two toggles, and reports the player's choice as a PLAY or LOGIN_AS_FACEBOOK event. The events
 * carry no data, so a listener reads userName() and gender() from the view. The child pointers are
 * null until initialize has run, so the methods that touch the widgets may only be called after
 * it. The placeholder text is one static string shared by all instances.
 */
#include "game/menus/ioslogin/LoginAsGuestView.h"

#include "vantorix/locale/Locale.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/components/UIToggleButton.h"

namespace game {

namespace {

constexpr runtime::Rgb ENABLED_TEXT = 0x000000;
constexpr runtime::Rgb DISABLED_TEXT = 0x808080;

std::string s_defaultInputText;

} // namespace

const std::string& LoginAsGuestView::defaultInputText()
{
    return s_defaultInputText;
}

void LoginAsGuestView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    s_defaultInputText = vantorix::localized("typeUserNameHere");
    m_signInButton = uiContainer()->child<vantorix::UIButton>("signInBtn");
    m_playButton = uiContainer()->child<vantorix::UIButton>("playBtn");
    m_male = uiContainer()->child<vantorix::UIToggleButton>("checks_1");
    m_female = uiContainer()->child<vantorix::UIToggleButton>("checks_2");
    m_name = uiContainer()->child<vantorix::UITextInput>("typeUsername_label");
    m_name->setPlaceholder(s_defaultInputText);
    m_name->setText(s_defaultInputText);
    m_name->setSingleLine(true);
    m_name->setRestrict("a-zA-Z");
    m_name->addListener(runtime::PointerEvent::PRESS, this, &LoginAsGuestView::onNamePressed);
    m_male->onClick(this, &LoginAsGuestView::onMaleClicked);
    m_female->onClick(this, &LoginAsGuestView::onFemaleClicked);
    m_playButton->onClick(this, &LoginAsGuestView::onPlay);
    m_signInButton->onClick(this, &LoginAsGuestView::onSignIn);
}

void LoginAsGuestView::setGender(const std::string& gender)
{
    // Any other text, the empty one included, stops here, so m_gender is either still empty or one
    // of the two constants.
    if (gender != MALE && gender != FEMALE)
        return;
    m_gender = gender;
    m_male->setSelected(gender == MALE);
    m_female->setSelected(gender == FEMALE);
}

std::string LoginAsGuestView::userName() const
{
    return m_name->text();
}

void LoginAsGuestView::setUserName(const std::string& name)
{
    m_name->setText(name);
}

bool LoginAsGuestView::enabled() const
{
    return m_name->enabled();
}

void LoginAsGuestView::setEnabled(bool enabled)
{
    m_name->setEnabled(enabled);
    // The current format is read, changed and written back, so nothing but the colour differs.
    auto format = m_name->defaultTextFormat();
    format.color = enabled ? ENABLED_TEXT : DISABLED_TEXT;
    m_name->setDefaultTextFormat(format);
    for (const auto& check : {m_male, m_female}) {
        check->setEnabled(enabled);
        check->setAlpha(enabled ? 1 : 0.5);
    }
}

void LoginAsGuestView::onNamePressed()
{
    // Only the placeholder is cleared by a press; a name already typed stays.
    if (m_name->text() == s_defaultInputText)
        m_name->setText("");
}

// A toggle flips itself on each click; a check is chosen, never cleared, by its own click.
void LoginAsGuestView::onMaleClicked()
{
    setGender(MALE);
}

void LoginAsGuestView::onFemaleClicked()
{
    setGender(FEMALE);
}

void LoginAsGuestView::onPlay()
{
    const std::string typed = m_name->text();
    // Leading blanks are dropped for this check alone: "  Bob" passes as "Bob" and three spaces
    // count as empty, while userName() still returns the text as typed.
    const auto start = typed.find_first_not_of(" \t\r\n");
    const std::string name = start == std::string::npos ? std::string() : typed.substr(start);
    if (name.empty() || name == s_defaultInputText || m_gender.empty())
        return;
    dispatch(runtime::Event(PLAY));
}

void LoginAsGuestView::onSignIn()
{
    dispatch(runtime::Event(LOGIN_AS_FACEBOOK));
}

} // namespace game
