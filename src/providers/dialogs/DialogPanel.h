#pragma once

#include "runtime/display/Container.h"
#include "runtime/geometry/Color.h"

#include <functional>

namespace runtime {
class TextField;
}

namespace providers::dialogs {

class DialogButton;

/// A stand-in dialog's panel in the game's look: paper, ink outline, a flat shadow and a gold title ribbon.
class DialogPanel : public runtime::Container {
public:
    enum class Style { Body, Small, Heading };

    DialogPanel(std::string name, const std::string& title, double width, double height);

    double panelWidth() const { return m_width; }
    double panelHeight() const { return m_height; }

    /// Wrapped text flows from the top of its box.
    std::shared_ptr<runtime::TextField> addText(std::string name, const std::string& text, runtime::Rect box,
                                                Style style = Style::Body, bool wrapped = false);
    std::shared_ptr<DialogButton> addButton(std::string name, const std::string& text, runtime::Rgb tone,
                                            runtime::Rect box, std::function<void()> onClick);
    /// The plain line that says what stands in for what.
    void addSandboxNote(const std::string& text);

private:
    double m_width;
    double m_height;
};

} // namespace providers::dialogs
