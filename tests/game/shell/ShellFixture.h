#pragma once

#include "vantorix/ServiceResolver.h"
#include "vantorix/display/DisplayConfig.h"
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/ui/display/DisplayUILayerManager.h"
#include "vantorix/util/ProcessManager.h"

namespace game::testing {

/// The toolkit's fixture with the display configuration and the twenty layers on the stage.
struct ShellFixture : vantorix::testing::ToolkitFixture {
    ShellFixture()
    {
        vantorix::DisplayConfig::init(1024, 768, *stage);
        layers->setContainer(stage);
    }
    ~ShellFixture() override
    {
        vantorix::ProcessManager::reset();
        vantorix::DisplayConfig::reset();
    }

    /// A screen part of the given size, wrapped as a container that is on no layer.
    std::shared_ptr<vantorix::UIContainer> part(double width, double height, std::string name = "part")
    {
        runtime::Graphics art;
        art.fill(runtime::Path::rectangle({0, 0, width, height}), runtime::Color{0x336699});
        auto root = clip(std::move(name), {}, {std::make_shared<runtime::Shape>(std::move(art))});
        auto widget = ioc->instantiateObject<vantorix::UIContainer>("UIContainer", root.get());
        widget->setIocManager(ioc.get());
        widget->initComponent();
        return widget;
    }

    std::shared_ptr<vantorix::DisplayUILayerManager> layers = std::make_shared<vantorix::DisplayUILayerManager>();
};

/// A locator with the UI manager over the fixture's layers, and no sound.
struct UiServices : vantorix::ServiceResolver {
    std::shared_ptr<vantorix::UIManager> getUIManager() const override { return ui; }
    std::shared_ptr<vantorix::SoundManager> getSoundManager() const override { return nullptr; }
    std::shared_ptr<vantorix::UIManager> ui = std::make_shared<vantorix::UIManager>();
};

/// The shell's fixture with that locator in place, for screens that reach the UI manager through it.
struct ScreenFixture : ShellFixture {
    ScreenFixture()
    {
        auto factory = std::make_shared<vantorix::DisplayUIFactory>();
        factory->setIocManager(ioc.get());
        services->ui->setFactory(factory);
        services->ui->setLayerManager(layers);
        vantorix::ServiceResolver::initialize(services, stage.get(), true);
    }
    ~ScreenFixture() override { vantorix::ServiceResolver::initialize(nullptr, nullptr, true); }

    std::shared_ptr<UiServices> services = std::make_shared<UiServices>();
};

} // namespace game::testing
