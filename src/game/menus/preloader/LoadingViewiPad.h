#pragma once

#include "game/menus/preloader/LoadingViewBase.h"

namespace runtime {
class TextField;
}

namespace game {

/// The loading view of the device: the game's picture, fitted to the stage's height and centred.
class LoadingViewiPad : public LoadingViewBase {
public:
    LoadingViewiPad();
    ~LoadingViewiPad() override;

    void display(const std::optional<std::string>& message = std::nullopt) override;
    void hide() override;
    /// The bar shows only while there is progress to show.
    void setProgress(double fraction) override;

    std::string message() const;

private:
    void fit();

    std::shared_ptr<runtime::TextField> m_message;
    std::shared_ptr<runtime::Clip> m_bar;
};

} // namespace game
