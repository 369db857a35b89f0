/*
 * Stands in for the device services with fakes that record what they were asked. Sign-in, store
 * and guest dialog keep the handlers they are given, and the test calls them to finish an attempt.
 * The web page and the graph answer by themselves through the scheduler with a delay of 0, so a
 * test must advance it before the answer arrives. Requests are logged as plain text that tests
 * compare.
 */
#pragma once

#include "game/Services/Resources/DeviceServices.h"
#include "game/Services/Resources/PIOIOS/LoginDialogs.h"
#include "game/resources/fb/GraphClient.h"
#include "game/resources/fb/NativeSocialLogin.h"
#include "game/resources/fb/WebSocialLogin.h"
#include "game/resources/pay/android/StoreBilling.h"
#include "runtime/core/Scheduler.h"

namespace adapters {

/// The device's social sign-in; the test decides how each attempt ends.
struct FakeSocialLogin : game::NativeSocialLogin {
    void init(const std::string&, Handlers handlers) override { m_handlers = std::move(handlers); }
    bool isLoggedIn() const override { return !m_token.empty(); }
    void authenticate(const std::string& read, const std::string& write) override
    {
        m_asked.push_back(read + "/" + write);
    }
    std::string accessToken() const override { return m_token; }
    void logout() override { m_token.clear(); }
    void dispose() override {}

    // Needs an earlier init, which supplies the handlers. The token is set before onLoggedIn runs,
    // so a handler that asks for accessToken already gets the new one.
    void signIn(const std::string& token)
    {
        m_token = token;
        m_handlers.onLoggedIn();
    }

    Handlers m_handlers;
    std::string m_token;
    std::vector<std::string> m_asked;
};

/// The social network's sign-in page, which the player leaves without signing in.
struct FakeWebLogin : game::WebSocialLogin {
    void init(const std::string&, TokenCallback onDone) override
    {
        runtime::Scheduler::instance().after(0, [onDone] { onDone(std::nullopt); });
    }
    void login(runtime::Rect, const std::vector<std::string>&, TokenCallback onDone) override
    {
        ++m_pagesShown;
        runtime::Scheduler::instance().after(0, [onDone] { onDone(std::nullopt); });
    }
    void logout(const std::string&, vantorix::DoneCallback) override {}

    int m_pagesShown = 0;
};

/// The social graph of one player, answering later.
struct FakeGraph : game::GraphClient {
    void init(const std::string& accessToken, const std::string&) override { m_token = accessToken; }
    void request(const std::string& path, Method method, const runtime::Record& parameters, Callback onDone) override
    {
        m_requests.push_back((method == Method::Post ? "POST " : "GET ") + path + " " +
                             runtime::Value(parameters).toJson());
        // Looks the path up with contains first, so an unknown path yields a default value and
        // adds no entry. The answer is copied now, so later changes to m_answers do not reach a
        // request already made.
        const auto answer = m_answers.contains(path) ? m_answers[path] : runtime::Value();
        if (onDone)
            runtime::Scheduler::instance().after(0, [onDone, answer] { onDone(answer); });
    }
    void dialog(const runtime::Record& parameters, Callback onDone) override
    {
        m_requests.push_back("DIALOG " + runtime::Value(parameters).toJson());
        runtime::Scheduler::instance().after(0, [onDone] { onDone(runtime::Record{{"request", "web"}}); });
    }

    std::string m_token;
    std::map<std::string, runtime::Value> m_answers;
    std::vector<std::string> m_requests;
};

/// The store, whose every purchase waits for the test to pay or cancel it.
struct FakeStore : game::StoreBilling {
    bool isRunning() const override { return m_running; }
    void start(const std::string&) override { m_running = true; }
    void purchase(const std::string& productId, Handlers handlers) override
    {
        m_asked.push_back(productId);
        m_pending.push_back(std::move(handlers));
    }

    // Purchases are numbered from 0 in the order they were asked for. Entries are not removed, so
    // an index stays valid, and at() throws for a purchase that was not asked for.
    void pay(std::size_t purchase, const std::string& receipt)
    {
        m_pending.at(purchase).onSucceeded({{receipt, "signature of " + receipt}});
    }
    void cancel(std::size_t purchase) { m_pending.at(purchase).onFailed("cancelled"); }

    bool m_running = false;
    std::vector<std::string> m_asked;
    std::vector<Handlers> m_pending;
};

/// The guest sign-in dialog and the loading view, as the player would see them.
struct FakeLoginDialogs : game::LoginDialogs {
    void openGuestDialog(const Guest& guest, Handlers handlers) override
    {
        // Gives for example "guest dialog female/Ann greyed" for a guest whose enabled is false,
        // and "guest dialog /" for one without gender or name.
        m_seen.push_back("guest dialog " + guest.gender + "/" + guest.userName + (guest.enabled ? "" : " greyed"));
        m_open = std::move(handlers);
    }
    void closeGuestDialog() override
    {
        m_seen.push_back("closed");
        // An empty m_open tells a test that no dialog is waiting for an answer.
        m_open = {};
    }
    void showLoading(const std::string& text) override { m_seen.push_back("loading " + text); }
    void hideLoading() override {}

    Handlers m_open;
    std::vector<std::string> m_seen;
};

} // namespace adapters
