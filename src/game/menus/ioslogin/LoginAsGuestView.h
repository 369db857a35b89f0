#pragma once

#include "game/layout/Popup.h"

namespace vantorix {
class UIButton;
class UITextInput;
class UIToggleButton;
} // namespace vantorix

namespace game {

/// The guest's sign-in form: a name, a gender, and the choice between playing as a guest and signing in.
class LoginAsGuestView : public Popup {
public:
    static constexpr std::string_view PLAY = "play";
    static constexpr std::string_view LOGIN_AS_FACEBOOK = "loginAsFacebook";
    static constexpr auto MALE = "male";
    static constexpr auto FEMALE = "female";

    /// The placeholder of the name field, taken from the texts at each initialisation.
    static const std::string& defaultInputText();

    using Popup::initialize;
    /// Reached through the widget's `initialize`, which the popup layout manager calls.
    void initialize(std::shared_ptr<runtime::Container> container) override;

    const std::string& gender() const { return m_gender; }
    /// Anything but "male" or "female" changes nothing.
    void setGender(const std::string& gender);
    std::string userName() const;
    void setUserName(const std::string& name);
    bool enabled() const;
    /// A disabled form keeps its name and gender: the player can only play or sign in.
    void setEnabled(bool enabled);

private:
    void onNamePressed();
    void onMaleClicked();
    void onFemaleClicked();
    void onPlay();
    void onSignIn();

    std::shared_ptr<vantorix::UIButton> m_signInButton;
    std::shared_ptr<vantorix::UIButton> m_playButton;
    std::shared_ptr<vantorix::UIToggleButton> m_male;
    std::shared_ptr<vantorix::UIToggleButton> m_female;
    std::shared_ptr<vantorix::UITextInput> m_name;
    std::string m_gender;
};

} // namespace game
