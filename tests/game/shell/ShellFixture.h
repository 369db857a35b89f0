#pragma once

#include "vantorix/display/DisplayConfig.h"
#include "vantorix/support/ToolkitFixture.h"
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

} // namespace game::testing
