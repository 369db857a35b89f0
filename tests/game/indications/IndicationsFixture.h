/*
 * Builds the surroundings that the indication tests share: a stage with popup layers, a service
 * resolver, silent sounds, a loopback room and a match that records requests. Tests send messages
 * to the room, step time with frames() and then look the results up on the stage by symbol and by
 * instance name. Several services are process-wide, so the constructor sets them up in order and
 * the destructor resets them, or one test would leak into the next. Derived fixtures create their
 * controllers and must destroy them in their own destructors, while these services are still up.
 */
#pragma once

#include "game/AssetManager.h"
#include "game/EmbeddedContentAsset.h"
#include "game/gameplay/GameplayControllerDelegate.h"
#include "game/gameplay/players/Player.h"
#include "game/layout/PopupLayoutManager.h"
#include "runtime/display/Clip.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"
#include "support/LoopbackRoom.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/ioc/IOCValue.h"
#include "vantorix/sounds/SoundFactory.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/UIFactory.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/display/DisplayUILayerManager.h"
#include "vantorix/util/ProcessManager.h"

#include <map>

namespace game::testing {

/// Sounds that make no noise but are counted by the mixer.
struct SilentSounds : vantorix::SoundFactory {
    bool isCompatible(const std::optional<std::string>&) const override { return true; }
    // Calls back before it returns, so a sound is ready at once and no test has to wait for
    // loading. The data is taken by value, so the sound is set on this copy, and the callback must
    // be given that copy.
    void createSound(vantorix::SoundData data, std::function<void(const vantorix::SoundData&)> onCreated) override
    {
        data.sound = std::make_shared<runtime::Sound>(data.name);
        onCreated(data);
    }
};

/// The services that the notices reach: the toolkit, the sounds and the site.
struct Services : vantorix::ServiceResolver {
    // Null until the IndicationsFixture constructor fills in ui, as with ioc below; both must be
    // set before the resolver is initialized with this object.
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return ui; }
    std::shared_ptr<vantorix::IOCManager> getIOCManager() const override { return ioc; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return sounds; }
    // Builds a new record from site on each call, so a test can change site halfway through and
    // the next call carries the new value.
    runtime::Value applicationData() const override { return runtime::Record{{"site", site}}; }

    std::shared_ptr<vantorix::UIManager> ui;
    std::shared_ptr<vantorix::IOCManager> ioc;
    std::shared_ptr<vantorix::SoundManager> sounds = std::make_shared<vantorix::SoundManager>();
    std::string site = "mobile";
};

/// The match as its notices see it: a roster, a wallet, and a record of what they asked it to do.
struct Match : runtime::Object, GameplayControllerDelegate {
    // Looks before indexing, because operator[] on a map would add an empty name for an unknown
    // id.
    std::string getPlayerNameById(Controller&, int id) override { return names.contains(id) ? names[id] : ""; }
    std::string getPlayerImageURL(Controller&, int) override { return ""; }
    std::string resolvePlayerImageURL(Controller&, const std::string&, int) override { return ""; }
    Word getSelectedWord(Controller&) override { return {selectedWord, ""}; }
    bool isPlayerDrawing(Controller&) override { return drawing; }
    void leftToMainMenu(Controller&) override { calls.emplace_back("leftToMainMenu"); }
    void wordSelected(Controller&) override {}
    // No key of names, so none of the named players is the local one.
    int getMyId(Controller&) override { return 0; }
    void skippedDrawing(Controller&) override {}
    void selectedTool(Controller&, int, int, const runtime::Value&) override {}
    void changedStrokeColor(Controller&, std::int32_t) override {}
    void inviteFriends(Controller&) override { calls.emplace_back("inviteFriends"); }
    void sendDrawing(Controller&) override {}
    void sendReport(Controller&) override { calls.emplace_back("sendReport"); }
    std::string getRoomId(Controller&) override { return ""; }
    void resetScores(Controller&) override { calls.emplace_back("resetScores"); }
    std::vector<std::shared_ptr<Player>> getPlayers() override { return players; }
    int getCurrentGold() override { return gold; }
    int getCurrentTickets() override { return tickets; }
    void buyGold() override { calls.emplace_back("buyGold"); }
    void buyTickets() override { calls.emplace_back("buyTickets"); }

    std::map<int, std::string> names{{1, "Anna"}, {2, "Bob"}, {3, "Cleo"}};
    bool drawing = false;
    std::string selectedWord = "lighthouse";
    std::vector<std::shared_ptr<Player>> players;
    int gold = 0;
    int tickets = 0;
    // Requests in the order they came, repeats included. The overrides with empty bodies leave no
    // trace here.
    std::vector<std::string> calls;
};

/// A stage with the popup layers, the shipped bundles in their slots, a match room and a match.
struct IndicationsFixture : vantorix::testing::ToolkitFixture {
    // The order matters: the UI manager needs the container record, the popup manager needs the UI
    // manager's layers, and the resolver is given services whose ui and ioc are already filled in.
    IndicationsFixture()
    {
        vantorix::DisplayConfig::init(1024, 768, *stage);
        auto owner = std::make_shared<vantorix::IOCRecord>(vantorix::IOCRecord::Members{{"container", stage}});
        services->ui = ioc->instantiateObject<vantorix::UIManager>("UIManager", owner.get());
        services->ioc = ioc;
        // Added before loadSounds(), so that a factory is there when the sounds are asked for.
        services->sounds->addFactory(std::make_shared<SilentSounds>());
        // These names are what played() returns and the tests compare letter for letter, so a
        // renamed sound has to change in both places.
        services->sounds->loadSounds({{"word_guessed", {}},
                                      {"word_not_guessed", {}},
                                      {"powerup_word_hint", {}},
                                      {"powerup_word_lenght", {}},
                                      {"powerup_reveal", {}}},
                                     {});
        vantorix::ServiceResolver::initialize(services, stage.get(), true);
        popups = std::make_unique<PopupLayoutManager>(*ioc, *services->ui->layerManager());
        // The same bundle fills all eight slots, so a symbol is found whichever slot is asked.
        AssetManager::init({asset, asset, asset, asset, asset, asset, asset, asset});
        // Empties the play log, so played() holds the sounds of this test alone.
        runtime::Mixer::instance().reset();
        vantorix::ProcessManager::i().start();
    }
    // The popups go first, as they were built on the layer manager that services still holds. The
    // rest clears shared state, so the next fixture starts from nothing.
    ~IndicationsFixture() override
    {
        popups.reset();
        AssetManager::reset();
        vantorix::ProcessManager::reset();
        vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
        vantorix::DisplayConfig::reset();
        runtime::Mixer::instance().reset();
    }

    /// The clip of the symbol that lies on a layer now; null when none does or it is hidden.
    runtime::Clip* shown(std::string_view symbol) const { return find(*stage, symbol); }
    int countShown(std::string_view symbol) const { return static_cast<int>(allShown(symbol).size()); }
    // Lists clips depth first in child order, which lets tests compare positions from left to
    // right when clips were added that way.
    std::vector<runtime::Clip*> allShown(std::string_view symbol) const
    {
        std::vector<runtime::Clip*> clips;
        collect(*stage, symbol, clips);
        return clips;
    }

    /// The part at a dotted path of instance names inside the shown symbol, or null.
    runtime::Node* part(std::string_view symbol, std::string_view path) const
    {
        // An empty path skips the loop and gives the symbol's own clip; a symbol that is not shown
        // gives null.
        runtime::Node* node = shown(symbol);
        while (node && !path.empty()) {
            // For "a.b" the first round finds the child "a" and leaves "b"; the second finds no
            // dot, takes the whole rest and empties the path. A missing child, or a part that
            // holds no children, ends the walk with null.
            const auto dot = path.find('.');
            const auto* container = node->asContainer();
            node = container ? container->childNamed(path.substr(0, dot)).get() : nullptr;
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        return node;
    }

    /// The text of a label at a dotted path inside the shown symbol.
    std::string text(std::string_view symbol, std::string_view path) const
    {
        const auto* label = part(symbol, path);
        const auto* container = label ? label->asContainer() : nullptr;
        const auto field =
            container ? std::dynamic_pointer_cast<runtime::TextField>(container->childNamed("text")) : nullptr;
        // The marker keeps a missing label apart from an empty one. Visibility of the label is not
        // looked at, so a hidden label still gives its text; check part(...)->visible() where that
        // matters.
        return field ? field->text() : "<none>";
    }

    /// A press, or a whole click, at the middle of the part.
    void press(std::string_view symbol, std::string_view path, bool andRelease = true)
    {
        const auto* target = part(symbol, path);
        // A failed ASSERT leaves this helper but not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_TRUE(target) << symbol << " " << path;
        // Measured in stage coordinates, since the pointer events are sent to the stage.
        const auto box = target->boundsIn(*stage);
        const runtime::Point middle{box.x + box.width / 2, box.y + box.height / 2};
        if (andRelease)
            click(middle);
        else
            stage->pointerPress(middle);
    }

    /// Frames of the frame loop, each `milliseconds` long on every clock.
    void frames(int count, runtime::Milliseconds milliseconds = 33)
    {
        // Timers advance before the frame runs, so a frame sees what fell due in its own time. Ten
        // frames of 100 ms make one second.
        for (int frame = 0; frame < count; ++frame) {
            runtime::Scheduler::instance().advance(milliseconds);
            stage->runFrame();
        }
    }

    /// The number of clips on the named layer, shown or hidden.
    int onLayer(std::string_view name) const
    {
        // The cast is to a reference, so a layer manager of another type throws instead of giving
        // a wrong count. Nested children are not counted.
        return dynamic_cast<vantorix::DisplayUILayerManager&>(*services->ui->layerManager()).layer(name)->childCount();
    }

    // Copies the log, so a result kept by a test does not change when more sounds play.
    static std::vector<std::string> played()
    {
        const auto& names = runtime::Mixer::instance().played();
        return {names.begin(), names.end()};
    }

    // Created before the constructor body runs, which then fills in its managers.
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::unique_ptr<PopupLayoutManager> popups;
    std::shared_ptr<EmbeddedContentAsset> asset = std::make_shared<EmbeddedContentAsset>();
    std::shared_ptr<support::LoopbackRoom> room = std::make_shared<support::LoopbackRoom>();
    std::shared_ptr<Match> match = std::make_shared<Match>();

private:
    // A clip's own flag is not enough: a visible clip inside a hidden parent is not on screen, so
    // the whole chain of parents is checked.
    static bool onScreen(const runtime::Node& node)
    {
        for (const runtime::Node* at = &node; at; at = at->parent())
            if (!at->visible())
                return false;
        return true;
    }

    // Depth first, and the first match wins. A hidden clip of the same symbol is passed over, so
    // an old hidden popup does not mask the one shown.
    static runtime::Clip* find(const runtime::Container& container, std::string_view symbol)
    {
        for (const auto& child : container.children()) {
            auto* clip = dynamic_cast<runtime::Clip*>(child.get());
            if (clip && clip->symbol() == symbol && onScreen(*clip))
                return clip;
            if (const auto* inner = child->asContainer())
                if (auto* found = find(*inner, symbol))
                    return found;
        }
        return nullptr;
    }

    static void collect(const runtime::Container& container, std::string_view symbol,
                        std::vector<runtime::Clip*>& clips)
    {
        for (const auto& child : container.children()) {
            auto* clip = dynamic_cast<runtime::Clip*>(child.get());
            // A match is not searched further, so a clip of the same symbol nested inside it is
            // not counted a second time.
            if (clip && clip->symbol() == symbol && onScreen(*clip))
                clips.push_back(clip);
            else if (const auto* inner = child->asContainer())
                collect(*inner, symbol, clips);
        }
    }
};

} // namespace game::testing
