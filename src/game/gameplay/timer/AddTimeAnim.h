#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"
#include "vantorix/util/IAnimatedObject.h"

#include <memory>
#include <string>

namespace vantorix {
class UILabel;
class UIMovie;
} // namespace vantorix

namespace game {

/// Plays the clock's add-time clip once: the label turns to the new time near its end, then the time is added.
class AddTimeAnim : public runtime::Object, public vantorix::IAnimatedObject {
public:
    /// Starts at once, and lives on the frame loop until its last frame; `stop` ends it early.
    static std::shared_ptr<AddTimeAnim> create(std::shared_ptr<vantorix::UIMovie> movie,
                                               std::shared_ptr<vantorix::UILabel> label, const std::string& startText,
                                               std::string endText, vantorix::DoneCallback callback);

    void stop();
    void onFrame(double elapsed) override;

private:
    struct Token {};

public:
    AddTimeAnim(Token, std::shared_ptr<vantorix::UIMovie> movie, std::shared_ptr<vantorix::UILabel> label,
                std::string endText, vantorix::DoneCallback callback);

private:
    std::shared_ptr<vantorix::UIMovie> m_movie;
    std::shared_ptr<vantorix::UILabel> m_label;
    std::string m_endText;
    vantorix::DoneCallback m_callback;
    std::shared_ptr<AddTimeAnim> m_self;
};

} // namespace game
