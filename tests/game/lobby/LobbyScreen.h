#pragma once

#include "game/AssetManager.h"
#include "game/EmbeddedContentAsset.h"
#include "game/GameWiring.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/lobby/LobbyServices.h"
#include "game/shell/ShellFixture.h"
#include "game/util/fb/FBTimelineManager.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/util/XmlElement.h"

namespace game::testing {

/// What the lobby would tell the player's friends, as "action type id".
struct RecordedTimeline : FBTimelineManager {
    void handleLevelUp(int level) override { posts.push_back("reach " + std::to_string(level)); }
    void handleEarnAchievement(const std::string& id) override { posts.push_back("achievement " + id); }
    void handleActionById(const std::string& action, const std::string& type, const std::string& id) override
    {
        posts.push_back(action + " " + type + (id.empty() ? "" : " " + id));
    }
    void handleActionByIdParams(const std::string& action, const std::string& type,
                                const std::vector<std::string>& params) override
    {
        std::string post = action + " " + type;
        for (const auto& param : params)
            post += " " + param;
        posts.push_back(post);
    }
    std::vector<std::string> posts;
};

/// The lobby's backend played by the test, on a stage with the layers, the popups and the shipped art.
struct LobbyScreen : ShellFixture, LobbyWorld {
    LobbyScreen()
    {
        // The game's own widgets, which the match screen is made of.
        GameWiring::addClasses(ioc->classes());
        ioc->initWithXML(vantorix::XmlElement::parse(GameWiring::configuration(), "the game's wiring"));
        auto factory = std::make_shared<vantorix::DisplayUIFactory>();
        factory->setIocManager(ioc.get());
        services->ui = std::make_shared<vantorix::UIManager>();
        services->ui->setFactory(factory);
        services->ui->setLayerManager(layers);
        services->ioc = ioc;
        AssetManager::init(vantorix::ContentAssets(15, art));
        vantorix::ProcessManager::i().start();
    }
    ~LobbyScreen() override { AssetManager::reset(); }

    /// One frame of 33 ms: timers, the frame loop's ticks and the clips' next frames.
    void frame(int count = 1)
    {
        for (int at = 0; at < count; ++at) {
            runtime::Scheduler::instance().advance(33);
            runtime::Clip::advanceAll();
            runtime::Node::broadcast(runtime::Event::ENTER_FRAME);
        }
    }

    /// The text of a label of a shown screen, by its dotted path from the stage.
    static std::string textOf(vantorix::UIContainer& screen, std::string_view path)
    {
        return screen.child<vantorix::UILabel>(path)->text();
    }

    std::shared_ptr<vantorix::ContentAsset> art = std::make_shared<EmbeddedContentAsset>();
    PopupLayoutManager popups{*ioc, *layers};
};

} // namespace game::testing
