#pragma once

#include "game/layout/Popup.h"
#include "vantorix/util/IAnimatedObject.h"

#include <string>

namespace vantorix {
class UIImageHolder;
class UILabel;
} // namespace vantorix

namespace game {

/// The drawer's advice: the word to draw and a reminder that spelling it is cheating, which gives way for a few
/// seconds to the name of a player who guessed it.
class DrawingAdviceView : public Popup, public vantorix::IAnimatedObject {
public:
    static constexpr auto REMINDER = "NOTE: SPELLING THE WORD IS CHEATING";
    static constexpr double GUESSED_SECONDS = 5;

    using View::initialize;
    /// Joins the frame loop.
    void initialize(std::shared_ptr<runtime::Container> container) override;
    /// Leaves the frame loop.
    void destroy() override;

    void setWord(const std::string& word);
    void setPictureUrl(const std::string& url);
    /// Shows who guessed the word in place of the reminder, for a few seconds.
    void guessedBy(const std::string& name);
    void onFrame(double seconds) override;

private:
    std::shared_ptr<vantorix::UILabel> m_wordLabel;
    std::shared_ptr<vantorix::UILabel> m_reminderLabel;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
    std::string m_guesser;
    double m_guessedLeft = 0;
    std::string m_shown;
};

} // namespace game
