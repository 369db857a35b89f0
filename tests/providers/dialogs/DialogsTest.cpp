/*
 * Drives the sandbox dialogs, the alert, the house adverts and the desktop reminders on a stage
 * without a real window. The fixture owns the stage, the game's screen and the DialogHost that the
 * dialogs open in. Tests find nodes by name, click them through the stage's own pointer handling,
 * and compare what the callbacks wrote to m_heard. Time moves only when a test moves the shared
 * Scheduler, which is what makes the reminders' checks repeatable.
 */
#include "providers/dialogs/AlertBox.h"
#include "providers/dialogs/DesktopNotifications.h"
#include "providers/dialogs/DialogHost.h"
#include "providers/dialogs/HouseAdverts.h"
#include "providers/dialogs/SandboxAccountChooser.h"
#include "providers/dialogs/SandboxAppRequestDialog.h"
#include "providers/dialogs/SandboxFeedDialog.h"
#include "providers/dialogs/SandboxPurchaseDialog.h"
#include "runtime/display/Stage.h"
#include "runtime/services/HeadlessLoop.h"
#include "runtime/text/TextField.h"
#include "support/TemporaryProfile.h"

namespace providers::dialogs {
namespace {

using testing::ElementsAre;

/// Text fields measure their letters, which takes fonts: the program's loop must have them from its start.
struct Fonts {
    // A static local, so the loop is made with the first fixture and serves all later ones. Fonts
    // is the first base of Dialogs and so runs before any stage or text field exists.
    Fonts() { static runtime::HeadlessLoop fonts(true); }
};

/// A window with nothing in it yet but the game's own screen, and the stand-in dialogs above it.
struct Dialogs : Fonts, support::TemporaryProfile, runtime::Object {
    Dialogs()
    {
        m_stage->resize(1024, 768);
        m_stage->addChild(m_screen);
        m_screen->setName("screen");
    }

    // Searches depth first, a node before its children, and gives the first visible one of that
    // name, or null.
    static runtime::Node* find(runtime::Node& node, std::string_view name)
    {
        if (node.name() == name && node.visible())
            return &node;
        if (auto* container = node.asContainer())
            for (const auto& child : container->children())
                if (auto* found = find(*child, name))
                    return found;
        return nullptr;
    }

    /// The dialog's text of that name, or nothing when no dialog shows it.
    std::optional<std::string> text(std::string_view name)
    {
        // The cast of a null pointer is null, so a missing node and a node that is no text field
        // both give nothing.
        const auto* field = dynamic_cast<runtime::TextField*>(find(*m_stage, name));
        return field ? std::optional(field->text()) : std::nullopt;
    }

    /// Presses and releases the middle of the named node, as the player's mouse would.
    void click(std::string_view name)
    {
        auto* node = find(*m_stage, name);
        // A failed assertion leaves click, not the test that called it; the checks after the click
        // then fail as well.
        ASSERT_NE(node, nullptr) << name;
        const auto box = node->boundsIn(*m_stage);
        const runtime::Point middle{box.x + box.width / 2, box.y + box.height / 2};
        // The press goes to a place, not to the node, so the node must be the topmost thing there
        // for the click to prove anything.
        EXPECT_EQ(m_stage->targetAt(middle).get(), node) << name << " lies under something else";
        m_stage->pointerPress(middle);
        m_stage->pointerRelease(middle);
    }

    std::function<void()> note(std::string text)
    {
        // The closure keeps its own copy of the text, as it is called long after note has
        // returned.
        return [this, text] { m_heard.push_back(text); };
    }

    // Must come before m_host, which is built with a reference to this stage.
    std::shared_ptr<runtime::Stage> m_stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<runtime::Container> m_screen = std::make_shared<runtime::Container>();
    std::shared_ptr<DialogHost> m_host = std::make_shared<DialogHost>(*m_stage);
    std::vector<std::string> m_heard;
};

TEST_F(Dialogs, TheAccountChooserSaysItIsASandboxAndAnswersThePickOrACancel)
{
    SandboxAccountChooser chooser(m_host);
    const std::vector<social::AccountChoice> accounts{{"100001", "Mia Thornbury", "", true},
                                                      {"100007", "Ines Moreau", "", false}};
    chooser.choose(
        accounts, [this](const std::string& id) { m_heard.push_back("chose " + id); }, note("cancelled"));
    EXPECT_THAT(text("sandboxLabel"), testing::Optional(testing::HasSubstr("Sandbox")));
    // Opening the chooser answers nothing by itself.
    EXPECT_TRUE(m_heard.empty());
    // The buttons count from 0, so account1 is the second account, 100007.
    click("account1");
    // The same chooser can be used again after an answer. The pick's callback may be null here
    // because the dialog is cancelled.
    chooser.choose(accounts, nullptr, note("cancelled"));
    click("cancelBtn");
    EXPECT_THAT(m_heard, ElementsAre("chose 100007", "cancelled"));
    EXPECT_EQ(m_host->openCount(), 0u);
}

TEST_F(Dialogs, ThePurchaseDialogBuysOrCancelsOnce)
{
    SandboxPurchaseDialog store(m_host);
    store.confirm("net.plumaroo.game.coins1000", note("bought"), note("cancelled"));
    EXPECT_THAT(text("priceLabel"), testing::Optional(testing::HasSubstr("nothing is charged")));
    click("buyBtn");
    store.confirm("net.plumaroo.game.itemroom2", note("bought"), note("cancelled"));
    click("cancelBtn");
    // The dialog goes with its answer, so no button is left to give a second one.
    EXPECT_EQ(find(*m_stage, "cancelBtn"), nullptr);
    EXPECT_THAT(m_heard, ElementsAre("bought", "cancelled"));
}

TEST_F(Dialogs, TheRequestDialogSendsToTheNamedFriends)
{
    SandboxAppRequestDialog requests(m_host);
    std::vector<std::string> sentTo;
    requests.show(
        {.message = "A gift for you", .title = "Gift", .data = "", .recipients = {"100002", "100003"}},
        [&](const auto& to) { sentTo = to; }, note("cancelled"));
    // The label counts the recipients, and the callback below gets their ids.
    EXPECT_EQ(text("toLabel"), "To 2 friends");
    click("sendBtn");
    EXPECT_THAT(sentTo, ElementsAre("100002", "100003"));
}

TEST_F(Dialogs, TheShareDialogShowsTheGamesCaptionsWhole)
{
    SandboxFeedDialog feeds(m_host);
    for (const std::string caption :
         {"I am awesome at Plumaroo!\nHere are some coins to get you started!",
          "I beat everyone at Plumaroo today, and\nI'm sharing the wealth, baby! These coins are for you!"}) {
        feeds.show({.name = "I'm number one!", .caption = caption}, [](bool) {});
        const auto* field = dynamic_cast<runtime::TextField*>(find(*m_stage, "captionLabel"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), caption);
        // A field that is too small would still return its whole text; cut tells whether all of it
        // is visible.
        EXPECT_FALSE(field->cut()) << caption;
        // Closes this dialog before the next caption's opens, or find could return the field of
        // the old one.
        click("cancelBtn");
    }
}

TEST_F(Dialogs, DialogsStayAboveScreensAddedLaterAndBlockWhatLiesBehind)
{
    AlertBox alert(m_host);
    alert.setTitle("Connection Error");
    alert.setMessage("Could not connect to the Internet");
    alert.setButtonLabel("Retry");
    alert.show(note("retry"));
    // The new container is added last and would lie above the dialogs. After one frame their layer
    // is the last child again.
    m_stage->addChild(std::make_shared<runtime::Container>());
    m_stage->runFrame();
    EXPECT_EQ(text("titleLabel"), "Connection Error");
    // Two steps up from the button: its dialog, then the layer that holds the dialogs.
    EXPECT_EQ(find(*m_stage, "okBtn")->parent()->parent()->name(), "standInDialogs");
    EXPECT_EQ(m_stage->children().back()->name(), "standInDialogs");
    // The corner lies outside the button, yet a press there does not reach the game's screen.
    EXPECT_NE(m_stage->targetAt({5, 5}).get(), m_screen.get());
    click("okBtn");
    EXPECT_THAT(m_heard, ElementsAre("retry"));
}

TEST_F(Dialogs, TheHouseAdvertShowsOncePerFetchAndClosesWithTheMouse)
{
    HouseAdverts adverts(m_host);
    adverts.cache("QX_Start");
    // Caching before start has no effect, which is why it is asked for again below.
    EXPECT_FALSE(adverts.hasCached("QX_Start"));
    adverts.start("5c0ffee0a11ce0b0b0d0e5a1", "d1afb219ca44439df4477ce353bd519644683751");
    adverts.cache("QX_Start");
    adverts.show("QX_Start", {.onClicked = note("clicked"), .onClosed = note("closed"), .onFailed = note("failed")});
    click("closeBtn");
    // The first show used up the one cached advert, so this one fails. The failure is not reported
    // inside show but with the scheduler's next step, hence the two checks of m_heard.
    adverts.show("QX_Start", {.onClicked = note("clicked"), .onClosed = note("closed"), .onFailed = note("failed")});
    EXPECT_THAT(m_heard, ElementsAre("closed"));
    runtime::Scheduler::instance().advance(0);
    EXPECT_THAT(m_heard, ElementsAre("closed", "failed"));
    EXPECT_FALSE(HouseAdverts::isSupported());
}

TEST_F(Dialogs, AReminderDueWhileTheGameWasClosedShowsAtTheNextStartAndItsTapWaitsForAListener)
{
    const auto now = runtime::Scheduler::instance().wallTime();
    {
        // The first run of the game: the block's end destroys the object, and what was scheduled
        // has to outlive it.
        DesktopNotifications reminders(m_host);
        reminders.schedule(
            "7", {.actionLabel = "OK", .title = "Plumaroo", .body = "A challenge is ready", .fireDate = now + 60'000});
        reminders.schedule("8", {.title = "Plumaroo", .body = "Cancelled", .fireDate = now + 60'000});
        reminders.cancel("8");
    }
    // The reminder was due at now + 60 s and the clock restarts at now + 120 s, so it fell due in
    // between. The cancelled one had the same time and must not show.
    runtime::Scheduler::instance().reset(now + 120'000);
    DesktopNotifications nextRun(m_host);
    runtime::Scheduler::instance().advance(0);
    EXPECT_EQ(text("bodyLabel"), "A challenge is ready");
    // Nobody listens yet, so the tap has to be kept until the listener is set.
    click("actionBtn");
    std::vector<std::string> tapped;
    nextRun.setActionListener([&](const std::string& code) { tapped.push_back(code); });
    runtime::Scheduler::instance().advance(DesktopNotifications::CHECK_INTERVAL * 2);
    // Two check intervals have passed and the tap was still delivered once.
    EXPECT_THAT(tapped, ElementsAre("7"));
    EXPECT_EQ(text("bodyLabel"), std::nullopt);
}

TEST_F(Dialogs, AReminderWaitsAndGivesWayWhileTheGameHoldsItBack)
{
    const auto now = runtime::Scheduler::instance().wallTime();
    DesktopNotifications reminders(m_host);
    std::vector<std::string> tapped;
    reminders.setActionListener([&](const std::string& code) { tapped.push_back(code); });
    bool busy = true;
    // Captures busy by reference: the test flips the variable and the next check sees it.
    reminders.setHoldBack([&] { return busy; });
    // Due at once, so only the hold-back can keep it from showing.
    reminders.schedule("7", {.title = "Plumaroo", .body = "A challenge is ready", .fireDate = now});
    const auto check = [](int times) {
        runtime::Scheduler::instance().advance(DesktopNotifications::CHECK_INTERVAL * times);
    };
    check(3);
    EXPECT_EQ(text("bodyLabel"), std::nullopt) << "due while held back";
    busy = false;
    check(1);
    EXPECT_EQ(text("bodyLabel"), "A challenge is ready");

    // A dialog of the game opens over the banner that shows: the banner gives way and comes back, to be answered.
    busy = true;
    // Each change of busy takes effect at the next check, so every step of the test advances by
    // one interval.
    check(1);
    EXPECT_EQ(text("bodyLabel"), std::nullopt);
    busy = false;
    check(1);
    click("actionBtn");
    EXPECT_THAT(tapped, ElementsAre("7"));
    check(3);
    EXPECT_EQ(text("bodyLabel"), std::nullopt) << "an answered banner shows once";
}

} // namespace
} // namespace providers::dialogs
