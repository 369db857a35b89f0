#pragma once

#include "runtime/display/Container.h"

namespace providers::dialogs {
class DialogHost;
}

namespace game {

class Plumaroo;

/// The root of the game's display tree, the first node on the stage; everything the player sees lies below it.
class Main : public runtime::Container {
public:
    /// The size of the design that every screen is laid out in.
    static constexpr int DESIGN_WIDTH = 1024;
    static constexpr int DESIGN_HEIGHT = 768;

    Main();
    ~Main() override;

private:
    void init();
    void onResize();
    void onActivate();
    void onDeactivate();
    void gameInitialized() {}
    void gameInitializationError(const std::string& text);

    /// The wiring that the game starts with, as XML text.
    std::string_view m_iocConfigFile;
    std::shared_ptr<providers::dialogs::DialogHost> m_device;
    std::shared_ptr<Plumaroo> m_plumaroo;
    bool m_initialized = false;
    bool m_waitsForLandscape = false;
};

} // namespace game
