#pragma once

#include "runtime/display/Container.h"
#include "runtime/geometry/Color.h"

#include <functional>

namespace runtime {
class Shape;
class TextField;
} // namespace runtime

namespace providers::dialogs {

/// A button of the stand-in dialogs, drawn in the game's look: it stands on its shadow and sinks when pressed.
class DialogButton : public runtime::Container {
public:
    DialogButton(std::string name, std::string text, runtime::Rgb tone, double width, double height,
                 std::function<void()> onClick);

private:
    void draw(bool over, bool down);
    void onClick();

    runtime::Rgb m_tone;
    double m_width;
    double m_height;
    std::function<void()> m_onClick;
    std::shared_ptr<runtime::Shape> m_face;
    std::shared_ptr<runtime::TextField> m_label;
};

} // namespace providers::dialogs
