/*
 * Supplies the two halves of the game's object wiring: an XML document that maps interface names
 * to class names, and the registry of classes that can be built from it. The text half is made
 * once and parsed by `Main`; the registry half is filled by `Plumaroo` before it asks for its
 * first object. The halves meet by name alone, so a class or property that is renamed in one has
 * to be renamed in the other, and the compiler notices no difference.
 */
#include "game/GameWiring.h"

#include "game/Services/Resources/ServiceWiring.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/tools/drawing/colorselector/ColorPalette.h"
#include "game/menus/achievements/list/AchievementCell.h"
#include "game/menus/challenge/leaderboard/ChallengeLeaderboardViewCellImpl.h"
#include "game/menus/challenge/list/ChallengeViewCellImpl.h"
#include "game/menus/friends/list/FriendCell.h"
#include "game/menus/friends/selector/view/FriendSelectorCell.h"
#include "game/menus/gifting/MessageCell.h"
#include "game/menus/ioslogin/GuestLoginDialogs.h"
#include "game/menus/preloader/LoadingViewiPad.h"
#include "game/resources/content/BatchLoaderContentManager.h"
#include "game/resources/sounds/EmbeddedSoundFactory.h"
#include "providers/backend/BackendClient.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/sounds/SoundManager.h"
#include "vantorix/ui/display/DisplayToolkit.h"

#include <string>

namespace game {

namespace {

// Widgets wrap their owner's clip. A class that the program lacks fails only when something asks for it.
// The toolkit's own rows come first, so that a row here may stand in for one of them.
constexpr std::string_view GAME_ENTRIES = R"(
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
  <object interfaceName="FriendCell" className="game.FriendCell"><property name="content" id="@owner"/></object>
  <object interfaceName="Canvas" className="game.Canvas"/>
  <object interfaceName="AchievementCell" className="game.AchievementCell"><property name="content" id="@owner"/></object>
  <object interfaceName="FriendSelectorCell" className="game.FriendSelectorCell"><property name="content" id="@owner"/></object>
  <object interfaceName="InviteFriendCell" className="game.InviteFriendCell"><property name="content" id="@owner"/></object>
  <object interfaceName="MessageCell" className="game.MessageCell"><property name="content" id="@owner"/></object>
  <object interfaceName="FBTimelineManager" className="game.FBTimelineManagerImpl"/>
  <object interfaceName="LoadingView" className="game.LoadingViewiPad"/>
  <object interfaceName="ColorPalette" className="game.ColorPalette"><property name="content" id="@owner"/></object>
  <object interfaceName="Feed" className="game.FBIOSFeed"/>
  <object interfaceName="NativeDialog" className="game.AndroidDialog"/>
  <object interfaceName="ChallengeViewCell" className="game.ChallengeViewCellImpl"><property name="content" id="@owner"/></object>
  <object interfaceName="ChallengeLeaderboardViewCell" className="game.ChallengeLeaderboardViewCellImpl"><property name="content" id="@owner"/></object>
  <object interfaceName="NotificationManager" className="game.MobileNotificationMananger"/>
  <object interfaceName="Notification" className="game.NotificationImpl"/>
)";

} // namespace

// Joins the toolkit's rows and the game's under one root element, as an XML document may have only
// one. The game's rows stand last because a later row replaces an earlier one for the same
// interface.
std::string_view GameWiring::configuration()
{
    // The result is only a view into this text, and `Main` keeps that view as a member. A
    // function-local static is built on the first call and lives to the program's end; an ordinary
    // local string would leave the view dangling.
    static const std::string document =
        "<wiring>" + std::string(vantorix::toolkitWiring()) + std::string(GAME_ENTRIES) + "</wiring>";
    return document;
}

// A new widget takes two edits: a row in the document above and a class here. Since a lacking
// class fails only when it is asked for, a forgotten line does not show at the start but when the
// first screen needs the widget.
void GameWiring::addClasses(vantorix::ClassRegistry& classes)
{
    vantorix::addToolkitClasses(classes);
    classes.add<vantorix::SoundManager>();
    classes.add<EmbeddedSoundFactory>();
    classes.add<BatchLoaderContentManager>();
    classes.add<LoadingViewiPad>();
    classes.add<GuestLoginDialogs>();
    // The canvas row carries no property, so its class needs no setter here, unlike the cells
    // below.
    classes.add<Canvas>();
    // The name must match the property in the row. When a screen asks for "ColorPalette", the
    // row's "@owner" stands for the object that asks, and `setContent` receives it as the clip to
    // wrap. The same pairing holds for each cell below.
    classes.add<ColorPalette>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<AchievementCell>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<ChallengeViewCellImpl>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<ChallengeLeaderboardViewCellImpl>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<FriendCell>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<FriendSelectorCell>().property("content", &vantorix::DisplayUIComponent::setContent);
    classes.add<MessageCell>().property("content", &vantorix::DisplayUIComponent::setContent);
    addServiceClasses(classes);
}

} // namespace game
