/*
 * Ties interface names to widget classes in two halves that must agree: an XML table of
 * registrations, and a class registry with the setters that the table's properties name. Where a
 * row has a `content` property, the widget receives the object passed as owner when it is made.
 * The wiring function adds the classes first and then reads the table; a program with its own
 * configuration can take the two halves separately.
 */
#include "vantorix/ui/display/DisplayToolkit.h"

#include "runtime/display/Clip.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/display/DisplayUIFactory.h"
#include "vantorix/ui/display/DisplayUILayerManager.h"
#include "vantorix/ui/display/components/DisplayNineSliceBitmap.h"
#include "vantorix/ui/display/components/DisplayUIImageHolder.h"
#include "vantorix/ui/display/components/DisplayUIList.h"
#include "vantorix/ui/display/components/DisplayUIMovie.h"
#include "vantorix/ui/display/components/DisplayUIProgressBar.h"
#include "vantorix/ui/display/components/DisplayUIRectangle.h"
#include "vantorix/ui/display/components/DisplayUIScroll.h"
#include "vantorix/ui/display/components/DisplayUIShape.h"
#include "vantorix/ui/display/components/DisplayUITextInput.h"
#include "vantorix/ui/display/components/DisplayUIToggleButton.h"
#include "vantorix/util/XmlElement.h"

#include <string>

namespace vantorix {

namespace {

// Widgets that wrap the owner's clip, by interface name.
constexpr std::string_view ENTRIES = R"(
  <register interfaceName="UIComponent" className="vantorix.DisplayUIComponent"><property name="content" id="@owner"/></register>
  <register interfaceName="UIContainer" className="vantorix.DisplayUIContainer"><property name="content" id="@owner"/></register>
  <register interfaceName="UIMovie" className="vantorix.DisplayUIMovie"><property name="content" id="@owner"/></register>
  <register interfaceName="UIButton" className="vantorix.DisplayUIButton"><property name="content" id="@owner"/></register>
  <register interfaceName="UIToggleButton" className="vantorix.DisplayUIToggleButton"><property name="content" id="@owner"/></register>
  <register interfaceName="UILabel" className="vantorix.DisplayUILabel"><property name="content" id="@owner"/></register>
  <register interfaceName="UITextInput" className="vantorix.DisplayUITextInput"><property name="content" id="@owner"/></register>
  <register interfaceName="UIImageHolder" className="vantorix.DisplayUIImageHolder"><property name="content" id="@owner"/></register>
  <register interfaceName="UIProgressBar" className="vantorix.DisplayUIProgressBar"><property name="content" id="@owner"/></register>
  <register interfaceName="NineSliceBitmap" className="vantorix.DisplayNineSliceBitmap"><property name="content" id="@owner"/></register>
  <register interfaceName="UIList" className="vantorix.DisplayUIList"><property name="content" id="@owner"/></register>
  <register interfaceName="UIScroll" className="vantorix.DisplayUIScroll"><property name="content" id="@owner"/></register>
  <register interfaceName="UIRectangle" className="vantorix.DisplayUIRectangle"/>
  <register interfaceName="UIShape" className="vantorix.DisplayUIShape"/>
  <register interfaceName="Clip" className="runtime.Clip"/>
  <register interfaceName="UIManager" className="vantorix.UIManager">
    <property name="factory" typeName="UIFactory"/><property name="layerManager" typeName="UILayerManager"/>
  </register>
  <register interfaceName="UIFactory" className="vantorix.DisplayUIFactory"><property name="iocManager" id="@manager"/></register>
  <register interfaceName="UILayerManager" className="vantorix.DisplayUILayerManager"><property name="container" id="container"/></register>
)";

// For widgets whose row has the `content` property. The setter is named through
// DisplayUIComponent, so one template serves them all.
template <class Widget>
void addWidget(ClassRegistry& classes)
{
    // The string must match the property name in the table: the UIButton row sets `content` from
    // `@owner`, which ends in `setContent` with the clip that the widget factory passed.
    classes.add<Widget>().property("content", &DisplayUIComponent::setContent);
}

} // namespace

// A new widget takes a line here and a row in the table, with the same property names in both.
void addToolkitClasses(ClassRegistry& classes)
{
    addWidget<DisplayUIComponent>(classes);
    addWidget<DisplayUIContainer>(classes);
    addWidget<DisplayUIMovie>(classes);
    addWidget<DisplayUIButton>(classes);
    addWidget<DisplayUIToggleButton>(classes);
    addWidget<DisplayUILabel>(classes);
    addWidget<DisplayUITextInput>(classes);
    addWidget<DisplayUIImageHolder>(classes);
    addWidget<DisplayUIProgressBar>(classes);
    addWidget<DisplayNineSliceBitmap>(classes);
    addWidget<DisplayUIList>(classes);
    addWidget<DisplayUIScroll>(classes);
    // The rows for these two have no `content` property, so there is no setter to register and the
    // wiring does not hand them the owner's clip.
    classes.add<DisplayUIRectangle>();
    classes.add<DisplayUIShape>();
    // Lets the widget factory ask for a blank clip by interface name.
    classes.add<runtime::Clip>();
    classes.add<UIManager>()
        .property("factory", &UIManager::setFactory)
        .property("layerManager", &UIManager::setLayerManager);
    // Filled from `@manager`; a factory without it raises an error on the first widget it is asked
    // for.
    classes.add<DisplayUIFactory>().property("iocManager", &UIFactory::setIocManager);
    // Setting the container is what builds the layers. The row takes it from the id `container`,
    // which the table itself does not define, so the program has to supply it.
    classes.add<DisplayUILayerManager>().property("container", &DisplayUILayerManager::setContainer);
}

// The view is over a string literal, so it stays valid for the whole run.
std::string_view toolkitWiring()
{
    return ENTRIES;
}

void wireToolkit(IOCManager& manager)
{
    // Goes first, so that each class and setter named in the rows is registered before the
    // configuration is read.
    addToolkitClasses(manager.classes());
    // The table is a run of sibling elements, and XML allows a single root, hence the enclosing
    // element.
    manager.initWithXML(XmlElement::parse("<wiring>" + std::string(ENTRIES) + "</wiring>", "toolkit wiring"));
}

} // namespace vantorix
