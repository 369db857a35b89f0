/*
 * Checks the game's wrappers for adverts, alerts and reminders against fakes put into
 * DeviceServices. The fakes keep the callbacks they are handed, so the test plays the part of the
 * device by closing an advert, pressing a button or tapping a reminder. Callbacks made by note()
 * write their text to m_heard, whose order shows which requests were answered. The fixture empties
 * DeviceServices at the end so that no fake reaches the next test.
 */
#include "game/Services/Resources/DeviceServices.h"
#include "game/resources/ad/chartboost/AdNetwork.h"
#include "game/resources/ad/chartboost/ChartBoostAdManager.h"
#include "game/util/nativeDialog/AlertDialog.h"
#include "game/util/nativeDialog/NativeDialog.h"
#include "game/util/notification/LocalNotifications.h"
#include "game/util/notification/MobileNotificationMananger.h"
#include "game/util/notification/NotificationImpl.h"
#include "support/TemporaryProfile.h"

namespace game {
namespace {

using testing::ElementsAre;

struct FakeAdverts : AdNetwork {
    void start(const std::string& appId, const std::string&) override { m_started = appId; }
    void cache(const std::string& placement) override { m_cached.insert(placement); }
    bool hasCached(const std::string& placement) const override { return m_cached.contains(placement); }
    void show(const std::string& placement, Handlers handlers) override
    {
        // Showing uses the advert up, so the placement has to be cached again before another show.
        m_cached.erase(placement);
        m_handlers = std::move(handlers);
    }

    std::string m_started;
    std::set<std::string> m_cached;
    Handlers m_handlers;
};

struct FakeAlert : AlertDialog {
    explicit FakeAlert(std::vector<std::string>& shown, bool broken) : m_shown(shown), m_broken(broken) {}
    // Starts the text afresh while the other two setters append, so the result reads
    // title/message/label when they are called in that order.
    void setTitle(const std::string& title) override { m_text = title; }
    void setMessage(const std::string& message) override { m_text += "/" + message; }
    void setButtonLabel(const std::string& label) override { m_text += "/" + label; }
    void show(vantorix::DoneCallback onClose) override
    {
        if (m_broken)
            throw std::runtime_error("no alerts here");
        m_shown.push_back(m_text);
        s_press = std::move(onClose);
    }
    void dispose() override {}

    // Static because the alert is made inside the factory and the test holds no pointer to it. It
    // keeps the callback of the last alert that was shown.
    static inline vantorix::DoneCallback s_press;
    std::vector<std::string>& m_shown;
    bool m_broken;
    std::string m_text;
};

struct FakeReminders : LocalNotifications {
    void schedule(const vantorix::INotification& notice) override
    {
        m_scheduled.push_back(notice.id + " " + notice.title + " " + std::to_string(notice.numberAnnotation));
    }
    void cancel(const std::string& code) override { m_scheduled.push_back("cancel " + code); }
    void cancelAll() override { m_scheduled.push_back("cancel all"); }
    bool hasActionListener() const override { return static_cast<bool>(m_listener); }
    void setActionListener(ActionListener listener) override { m_listener = std::move(listener); }

    ActionListener m_listener;
    std::vector<std::string> m_scheduled;
};

struct Device : support::TemporaryProfile, runtime::Object {
    ~Device() override { DeviceServices::current() = {}; }

    vantorix::DoneCallback note(std::string text)
    {
        return [this, text] { m_heard.push_back(text); };
    }

    std::vector<std::string> m_heard;
};

TEST_F(Device, AnInterstitialAlwaysCompletesOnceAfterTheAdvertOrAtOnce)
{
    ChartBoostAdManager ads;
    // With no advert service installed there is nothing to wait for, and the callback runs at
    // once.
    ads.showInterstitial(ChartBoostAdManager::MATCH, note("no advertiser"));
    EXPECT_THAT(m_heard, ElementsAre("no advertiser"));

    const auto adverts = std::make_shared<FakeAdverts>();
    DeviceServices::current().adverts = adverts;
    ads.init({{"appId", "id"}, {"secret", "sig"}});
    ads.showInterstitial(ChartBoostAdManager::START, note("nothing cached"));
    // Goes through to the fake's m_cached, which is what lets the next show put up an advert.
    ads.cacheInterstitialAd(ChartBoostAdManager::START);
    ads.showInterstitial(ChartBoostAdManager::START, note("start shown"));
    ads.showInterstitial(ChartBoostAdManager::START, note("while showing"));
    EXPECT_TRUE(ads.showing());
    adverts->m_handlers.onClosed();
    adverts->m_handlers.onClicked();
    EXPECT_EQ(adverts->m_started, "id");
    EXPECT_THAT(m_heard, ElementsAre("no advertiser", "nothing cached", "while showing"));
    EXPECT_FALSE(ads.showing());
}

TEST_F(Device, OneAlertAtATimeAndOneThatCannotShowCountsAsAnswered)
{
    std::vector<std::string> shown;
    bool broken = false;
    // Captures broken by reference, so setting it later changes the alerts made from then on.
    DeviceServices::current().makeAlert = [&] { return std::make_shared<FakeAlert>(shown, broken); };
    NativeDialog::show("Connection Error", "Could not connect to the Internet", "Retry", note("retry"));
    // The first alert is still open, so this one is dropped: its text is missing from shown and
    // its callback from m_heard.
    NativeDialog::show("Connection lost", "The connection to the game server was lost. Please reconnect", "Reconnect",
                       note("reconnect"));
    FakeAlert::s_press();
    // An empty label comes out as OK.
    NativeDialog::show("Notice", "Text", "", note("ok"));
    EXPECT_THAT(shown, ElementsAre("Connection Error/Could not connect to the Internet/Retry", "Notice/Text/OK"));
    FakeAlert::s_press();

    broken = true;
    NativeDialog::show("Broken", "Text", "OK", note("answered anyway"));
    // The failed alert counts as open until the scheduler runs, since its answer comes from there
    // and not from inside show.
    EXPECT_TRUE(NativeDialog::isOpen());
    runtime::Scheduler::instance().advance(0);
    EXPECT_FALSE(NativeDialog::isOpen());
    EXPECT_THAT(m_heard, ElementsAre("retry", "ok", "answered anyway"));
}

TEST_F(Device, RemindersAreScheduledByCodeAndATapIsConsumedOnce)
{
    const auto reminders = std::make_shared<FakeReminders>();
    DeviceServices::current().notifications = reminders;
    MobileNotificationMananger manager;
    NotificationImpl notice;
    notice.id = "c12";
    notice.title = "Plumaroo";
    notice.numberAnnotation = 1;
    manager.cancelAll();
    manager.notifyUser(notice);
    EXPECT_THAT(reminders->m_scheduled, ElementsAre("cancel all", "c12 Plumaroo 1"));

    EXPECT_EQ(manager.consumeNotification(), std::nullopt);
    // Plays a tap on the reminder through the listener that the manager has registered. The code
    // is kept until it is consumed, and a second call finds nothing.
    reminders->m_listener("c12");
    EXPECT_EQ(manager.consumeNotification(), "c12");
    EXPECT_EQ(manager.consumeNotification(), std::nullopt);
}

} // namespace
} // namespace game
