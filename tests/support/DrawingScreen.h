#pragma once

#include "game/GameWiring.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/assets/BundleContentAsset.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/util/XmlElement.h"

namespace support {

/// The shipped bundle as the content manager hands it out, and the game's wiring, which makes widgets of it and the
/// drawing area's canvas. Where no service locator is there, the screen's own serves the UI factory.
struct DrawingScreen {
    DrawingScreen()
    {
        game::GameWiring::addClasses(ioc->classes());
        ioc->initWithXML(vantorix::XmlElement::parse(game::GameWiring::configuration(), "the game's wiring"));
        factory->setIocManager(ioc.get());
        ui->setFactory(factory);
        if (!vantorix::ServiceResolver::current()) {
            m_services = std::make_shared<Services>(ui);
            vantorix::ServiceResolver::initialize(m_services, nullptr, true);
        }
    }
    ~DrawingScreen()
    {
        if (m_services && vantorix::ServiceResolver::current() == m_services.get())
            vantorix::ServiceResolver::initialize(nullptr, nullptr, true);
    }
    DrawingScreen(const DrawingScreen&) = delete;
    DrawingScreen& operator=(const DrawingScreen&) = delete;

    /// A new drawing area, as a match screen shows it.
    std::shared_ptr<vantorix::UIContainer> drawingArea() const
    {
        return factory->createUIContainer(asset.get(), "drawingArea");
    }

    std::shared_ptr<vantorix::IOCManager> ioc = std::make_shared<vantorix::IOCManager>();
    std::shared_ptr<vantorix::DisplayUIFactory> factory = std::make_shared<vantorix::DisplayUIFactory>();
    std::shared_ptr<vantorix::UIManager> ui = std::make_shared<vantorix::UIManager>();
    std::shared_ptr<vantorix::ContentAsset> asset = std::make_shared<vantorix::BundleContentAsset>(
        std::make_shared<const runtime::Bundle>(runtime::Bundle::embedded()),
        [](const std::string& symbol) { return runtime::Bundle::embedded().instantiate(symbol); });

private:
    struct Services : vantorix::ServiceResolver {
        explicit Services(std::shared_ptr<vantorix::UIManager> ui) : m_ui(std::move(ui)) {}
        std::shared_ptr<vantorix::UIManager> getUIManager() const override { return m_ui; }
        std::shared_ptr<vantorix::UIManager> m_ui;
    };

    std::shared_ptr<Services> m_services;
};

} // namespace support
