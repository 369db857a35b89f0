#pragma once

#include "runtime/display/Container.h"

namespace runtime {
class Clip;
class TextField;
} // namespace runtime

namespace game {

/// The root of the game's display tree, the first node on the stage; everything the player sees lies below it.
class Main : public runtime::Container {
public:
    /// The size of the design that every screen is laid out in.
    static constexpr int DESIGN_WIDTH = 1024;
    static constexpr int DESIGN_HEIGHT = 768;

    Main();

private:
    void onAddedToStage();
    void onResize();

    std::shared_ptr<runtime::Clip> m_background;
    std::shared_ptr<runtime::TextField> m_title;
    std::shared_ptr<runtime::Clip> m_version;
};

} // namespace game
