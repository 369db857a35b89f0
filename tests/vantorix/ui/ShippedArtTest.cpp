#include "runtime/bundle/Bundle.h"
#include "vantorix/support/ToolkitFixture.h"
#include "vantorix/ui/components/UIList.h"
#include "vantorix/ui/components/UIScroll.h"

#include <fmt/format.h>

#include <functional>

namespace vantorix::testing {
namespace {

struct ShippedArt : ToolkitFixture {};

// Every part of the shipped art that code can reach by a path of names becomes the widget that its name calls for,
// so no screen meets a part that its kind cannot use, such as a scroll without its dragger.
TEST_F(ShippedArt, EveryNamedPartMakesTheWidgetItsNameCallsFor)
{
    const auto& bundle = runtime::Bundle::embedded();
    std::vector<std::string> faults;
    int parts = 0;
    for (const auto& symbol : bundle.symbolNames()) {
        const auto art = bundle.instantiate(symbol);
        const auto view = ioc->instantiateObject<UIContainer>("UIContainer", art.get());
        view->setIocManager(ioc.get());
        view->initComponent();
        const std::function<void(const runtime::Node&, const std::string&)> below = [&](const runtime::Node& node,
                                                                                        const std::string& prefix) {
            const auto* container = node.asContainer();
            if (!container)
                return;
            for (const auto& child : container->children()) {
                if (child->name().empty())
                    continue;
                const auto path = prefix.empty() ? child->name() : prefix + "." + child->name();
                ++parts;
                std::shared_ptr<UIComponent> widget;
                try {
                    widget = view->getChildByPath(path);
                    if (!widget)
                        faults.push_back(fmt::format("{}: {} makes nothing", symbol, path));
                } catch (const std::exception& error) {
                    faults.push_back(fmt::format("{}: {}: {}", symbol, path, error.what()));
                }
                // The parts of a scroll or a list are their own; nothing else reaches them.
                if (!std::dynamic_pointer_cast<UIScroll>(widget) && !std::dynamic_pointer_cast<UIList>(widget))
                    below(*child, path);
            }
        };
        below(*art, "");
        view->destroyComponent();
    }
    EXPECT_GT(parts, 1000);
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

} // namespace
} // namespace vantorix::testing
