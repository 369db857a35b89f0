/*
 * Exercises the guest login form and the sign-in offer through simulated clicks on their parts. A
 * click passes from the stage to the form, whose events land in the list that the tests compare;
 * the offer reports to a delegate and GuestLoginDialogs to a callback. The fixture fills the
 * shared AssetManager with the embedded content before a form can be built from it. The sign-in
 * controller is one shared instance, so the fixture also has to leave it hidden and without a
 * delegate.
 */
#include "game/AssetManager.h"
#include "game/EmbeddedContentAsset.h"
#include "game/layout/PopupLayoutManager.h"
#include "game/menus/ioslogin/GuestLoginDialogs.h"
#include "game/menus/ioslogin/LoginAsGuestView.h"
#include "game/menus/ioslogin/RequestLoginDialogController.h"
#include "game/shell/ShellFixture.h"
#include "runtime/display/Clip.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UITextInput.h"
#include "vantorix/ui/display/DisplayUIFactory.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// The lobby's part: it restarts with a social login when asked.
struct Lobby : runtime::Object, RequestLoginDialogControllerDelegate {
    void requestedLogin(RequestLoginDialogController&) override { ++requests; }
    int requests = 0;
};

struct LoginDialogsTest : testing::ScreenFixture {
    LoginDialogsTest() { AssetManager::init({std::make_shared<EmbeddedContentAsset>()}); }
    ~LoginDialogsTest() override
    {
        // The controller outlives each test, and a test's Lobby is a local that is already gone
        // when this destructor runs, so neither the dialog nor the delegate pointer may carry over
        // into the next test.
        RequestLoginDialogController::instance().hide();
        RequestLoginDialogController::instance().setDelegate(nullptr);
        AssetManager::reset();
    }

    std::shared_ptr<LoginAsGuestView> guestForm()
    {
        const auto container = services->ui->factory()->createUIContainer(
            AssetManager::instance()->getAsset(AssetManager::UI_ASSETS).get(), "signIn_2");
        // With a null anchor the form is centred on the screen, and the final true gives it an
        // overlay. The two recorded events are the ones a test later finds in seen.
        auto form = popups.createPopup<LoginAsGuestView>(nullptr, container, Manager::ALIGN_CENTER_CENTER, true);
        record(*form, {LoginAsGuestView::PLAY, LoginAsGuestView::LOGIN_AS_FACEBOOK});
        return form;
    }

    /// Presses and releases on the middle of the form's part.
    void press(const Popup& popup, const std::string& path)
    {
        const auto rect = popup.uiContainer()->getChildByPath(path)->globalRectangle();
        // The middle of the part is computed in the layers' coordinates and then converted,
        // because click takes a global point.
        click(layers->localToGlobal({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    }

    using Manager = PopupLayoutManager;
    Manager popups{*ioc, *layers};
};

TEST_F(LoginDialogsTest, AGuestPlaysOnlyWithANameAndAGender)
{
    const auto form = guestForm();
    const auto name = form->uiContainer()->child<vantorix::UITextInput>("typeUsername_label");
    EXPECT_EQ(form->userName(), LoginAsGuestView::defaultInputText());
    EXPECT_EQ(name->placeholder(), LoginAsGuestView::defaultInputText()) << "and it is drawn as one";
    // This press comes while the name is still the default text, and the one after setUserName
    // while the gender is still missing. Both must leave seen empty, which is checked once after
    // the second.
    press(*form, "playBtn");
    press(*form, "typeUsername_label");
    EXPECT_EQ(form->userName(), "") << "the placeholder goes at the first press";
    form->setUserName("  Bea");
    press(*form, "playBtn");
    EXPECT_THAT(seen, ::testing::IsEmpty()) << "no gender yet";

    press(*form, "checks_2");
    press(*form, "checks_2");
    EXPECT_EQ(form->gender(), LoginAsGuestView::FEMALE) << "a second press keeps the choice";
    // A value that is neither gender is ignored instead of clearing the choice, so the play press
    // below still goes through.
    form->setGender("other");
    EXPECT_EQ(form->gender(), LoginAsGuestView::FEMALE);
    press(*form, "playBtn");
    press(*form, "signInBtn");
    EXPECT_THAT(seen, ElementsAre("play", "loginAsFacebook"));
    EXPECT_EQ(name->restrict(), "a-zA-Z");
}

TEST_F(LoginDialogsTest, AFormSpringsInWhenItArrivesAndRestsAfter)
{
    const auto form = guestForm();
    auto& clip = dynamic_cast<runtime::Clip&>(*form->uiContainer()->content());
    EXPECT_TRUE(clip.playing());
    // Ten frames are enough for the form's opening animation to run to its end, and nothing may
    // start it again afterwards.
    for (int frame = 0; frame < 10; ++frame)
        runtime::Clip::advanceAll();
    EXPECT_FALSE(clip.playing());
    // The alignment differs from the first one, so the popup is really placed anew; the animation
    // belongs to the arrival on the layer and must not restart on a mere move.
    popups.centerPopup(nullptr, form, Manager::ALIGN_TOP_CENTER, true);
    EXPECT_FALSE(clip.playing()) << "placed again where it stands";
}

TEST_F(LoginDialogsTest, AReturningGuestCanOnlyPlayOrSignIn)
{
    const auto form = guestForm();
    // In the login's order: disabled first, then filled from the stored record.
    form->setEnabled(false);
    // Disabling blocks the player's presses on the choices but not the setters, otherwise the
    // stored record could not be filled in after setEnabled(false).
    form->setGender(LoginAsGuestView::MALE);
    form->setUserName("Bo");
    const auto look = [&](const std::string& check) {
        return dynamic_cast<runtime::Clip&>(*form->uiContainer()->getChildByPath(check)->content()).currentLabel();
    };
    // The clip's label tells the look: "normalOff" on the chosen check and "normal" on the other
    // one. The press on checks_2 below must change neither the gender nor these looks.
    EXPECT_EQ(look("checks_1"), "normalOff") << "the stored gender shows as chosen";
    EXPECT_EQ(look("checks_2"), "normal");
    press(*form, "checks_2");
    EXPECT_EQ(form->gender(), LoginAsGuestView::MALE);
    EXPECT_EQ(look("checks_1"), "normalOff");
    EXPECT_FALSE(form->enabled());
    press(*form, "playBtn");
    EXPECT_THAT(seen, ElementsAre("play"));
}

TEST_F(LoginDialogsTest, TheSignInOfferShowsOnceAndTellsItsDelegate)
{
    auto& offer = RequestLoginDialogController::instance();
    offer.show();
    offer.show();
    // The second show() must find the dialog already up, since stacking another would raise this
    // count.
    EXPECT_EQ(layers->layer("popup")->childCount(), 2) << "one dialog over its overlay";

    Lobby lobby;
    offer.setDelegate(&lobby);
    const auto first = layers->layer("popup")->children().back();
    offer.hide();
    EXPECT_EQ(layers->layer("popup")->childCount(), 0);
    offer.show();
    EXPECT_NE(layers->layer("popup")->children().back(), first) << "a fresh dialog";
    const auto& button =
        *dynamic_cast<runtime::Container&>(*layers->layer("popup")->children().back()).childNamed("fbBtn");
    const auto box = button.boundsIn(*stage);
    // The bounds were taken on the stage itself, so this point goes to click without the
    // conversion that press() needs.
    click({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_FALSE(offer.shown());
    EXPECT_EQ(lobby.requests, 1);
}

TEST_F(LoginDialogsTest, TheSignInOfferShowsAgainAfterTheScreenWasSweptWithoutIt)
{
    // The end of a match takes every popup off the screen without telling their owners.
    auto& offer = RequestLoginDialogController::instance();
    offer.show();
    // The sweep goes past the controller, whose hide() is not called, so shown() has to notice by
    // itself that its dialog has left the layer. If it did not, the next show() would do nothing.
    popups.removeAllPopups();
    EXPECT_FALSE(offer.shown());
    offer.show();
    EXPECT_EQ(layers->layer("popup")->childCount(), 2) << "the offer over its overlay";
    EXPECT_TRUE(offer.shown());
}

TEST_F(LoginDialogsTest, TheLoginsGuestFormHandsBackTheStoredGuest)
{
    GuestLoginDialogs dialogs;
    std::vector<std::string> plays;
    // The form is opened disabled, as for a returning guest, and the press on play must still hand
    // the stored gender and name to onPlay, in that order.
    dialogs.openGuestDialog(
        {.gender = "female", .userName = "Bea", .enabled = false},
        {.onPlay = [&](const std::string& gender, const std::string& name) { plays.push_back(gender + " " + name); }});
    const auto& layer = *layers->layer("popup");
    ASSERT_EQ(layer.childCount(), 2) << "the form over its overlay";
    const auto& play = *dynamic_cast<runtime::Container&>(*layer.children().back()).childNamed("playBtn");
    const auto box = play.boundsIn(*stage);
    click({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_THAT(plays, ElementsAre("female Bea"));
    dialogs.closeGuestDialog();
    // Closing twice is allowed: the second call finds no form and changes nothing.
    dialogs.closeGuestDialog();
    EXPECT_EQ(layer.childCount(), 0);
}

} // namespace
} // namespace game
