#include "game/GameWiring.h"

#include "game/Services/Resources/ServiceWiring.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/colorselector/ColorPalette.h"
#include "game/menus/ioslogin/GuestLoginDialogs.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/resources/content/BatchLoaderContentManager.h"
#include "game/resources/sounds/EmbeddedSoundFactory.h"
#include "providers/backend/BackendClient.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/display/DisplayToolkit.h"

namespace game {

namespace {

// Widgets wrap their owner's clip. A class that the program lacks fails only when something asks for it.
constexpr std::string_view CONFIGURATION = R"(<wiring>
  <object interfaceName="ServiceResolver" className="game.PIOIOSServiceResolver">
    <property name="uiManager" typeName="UIManager"/>
    <property name="stage" id="stage"/>
    <property name="iocManager" id="@manager"/>
    <property name="extraParameters" id="extraParameters"/>
  </object>
  <object interfaceName="PersistenceFactory" className="game.PIOMPersistenceFactory"><property name="client" id="client"/></object>
  <object interfaceName="GameLoginManager" className="game.PIOIOSLoginManager"><property name="dialogs" typeName="LoginDialogs"/></object>
  <object interfaceName="LoginDialogs" className="game.GuestLoginDialogs"/>
  <object interfaceName="GameRequestManager" className="game.PIOFBMobileRequestMessagesManager"/>
  <object interfaceName="AnalyticManager" className="game.AnalyticManagerImpl"/>
  <object interfaceName="PayManager" className="game.AndroidPayManager"/>
  <object interfaceName="ContentManager" className="game.BatchLoaderContentManager"/>
  <object interfaceName="SoundManager" className="vantorix.SoundManager"><property name="embedded" typeName="game.EmbeddedSoundFactory"/></object>
  <object interfaceName="UIManager" className="vantorix.UIManager">
    <property name="factory" typeName="UIFactory"/>
    <property name="layerManager" typeName="UILayerManager"/>
  </object>
  <object interfaceName="UILayerManager" className="vantorix.DisplayUILayerManager"><property name="container" id="container"/></object>
  <object interfaceName="UIFactory" className="vantorix.DisplayUIFactory"><property name="iocManager" id="@manager"/></object>
  <object interfaceName="Clip" className="runtime.Clip"/>
  <object interfaceName="FriendCell" className="game.FriendCell"><property name="content" id="@owner"/></object>
  <object interfaceName="Canvas" className="game.Canvas"/>
  <object interfaceName="NineSliceBitmap" className="vantorix.DisplayNineSliceBitmap"><property name="content" id="@owner"/></object>
  <object interfaceName="UIButton" className="vantorix.DisplayUIButton"><property name="content" id="@owner"/></object>
  <object interfaceName="UIComponent" className="vantorix.DisplayUIComponent"><property name="content" id="@owner"/></object>
  <object interfaceName="UIContainer" className="vantorix.DisplayUIContainer"><property name="content" id="@owner"/></object>
  <object interfaceName="UIImageHolder" className="vantorix.DisplayUIImageHolder"><property name="content" id="@owner"/></object>
  <object interfaceName="UILabel" className="vantorix.DisplayUILabel"><property name="content" id="@owner"/></object>
  <object interfaceName="UIList" className="vantorix.DisplayUIList"><property name="content" id="@owner"/></object>
  <object interfaceName="UIMovie" className="vantorix.DisplayUIMovie"><property name="content" id="@owner"/></object>
  <object interfaceName="UIProgressBar" className="vantorix.DisplayUIProgressBar"><property name="content" id="@owner"/></object>
  <object interfaceName="UIScroll" className="vantorix.DisplayUIScroll"><property name="content" id="@owner"/></object>
  <object interfaceName="UITextInput" className="vantorix.DisplayUITextInput"><property name="content" id="@owner"/></object>
  <object interfaceName="UIToggleButton" className="vantorix.DisplayUIToggleButton"><property name="content" id="@owner"/></object>
  <object interfaceName="UIRectangle" className="vantorix.DisplayUIRectangle"/>
  <object interfaceName="AchievementCell" className="game.AchievementCell"><property name="content" id="@owner"/></object>
  <object interfaceName="FriendSelectorCell" className="game.FriendSelectorCell"><property name="content" id="@owner"/></object>
  <object interfaceName="InviteFriendCell" className="game.InviteFriendCell"><property name="content" id="@owner"/></object>
  <object interfaceName="SendGiftFriendCell" className="game.SendGiftFriendCell"><property name="content" id="@owner"/></object>
  <object interfaceName="MessageCell" className="game.MessageCell"><property name="content" id="@owner"/></object>
  <object interfaceName="UIShape" className="vantorix.DisplayUIShape"/>
  <object interfaceName="FBTimelineManager" className="game.FBTimelineManagerImpl"/>
  <object interfaceName="LoadingView" className="game.LoadingViewiPad"/>
  <object interfaceName="ColorPalette" className="game.ColorPalette"><property name="content" id="@owner"/></object>
  <object interfaceName="Feed" className="game.FBIOSFeed"/>
  <object interfaceName="NativeDialog" className="game.AndroidDialog"/>
  <object interfaceName="ChallengeViewCell" className="game.ChallengeViewCellImpl"><property name="content" id="@owner"/></object>
  <object interfaceName="ChallengeLeaderboardViewCell" className="game.ChallengeLeaderboardViewCellImpl"><property name="content" id="@owner"/></object>
  <object interfaceName="NotificationManager" className="game.MobileNotificationMananger"/>
  <object interfaceName="Notification" className="game.NotificationImpl"/>
</wiring>)";

} // namespace

std::string_view GameWiring::configuration()
{
    return CONFIGURATION;
}

void GameWiring::addClasses(vantorix::ClassRegistry& classes)
{
    vantorix::addToolkitClasses(classes);
    classes.add<vantorix::SoundManager>();
    classes.add<EmbeddedSoundFactory>();
    classes.add<BatchLoaderContentManager>();
    classes.add<LoadingViewiPad>();
    classes.add<GuestLoginDialogs>();
    classes.add<Canvas>();
    classes.add<ColorPalette>().property("content", &vantorix::DisplayUIComponent::setContent);
    addServiceClasses(classes);
}

} // namespace game
