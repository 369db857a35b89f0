/*
 * Tests the built server program from outside, as a child process with real signals, exit codes,
 * files and limits. The client helpers come from LiveServer, but its in-process server is never
 * started here: started launches the child and takes the URL from its first line of output, and
 * guest and join then connect there. Processes of one test share a data folder, which lets a test
 * kill a server and see what the next one still knows. Errors go to a file that the tests read
 * back.
 */
#include "LiveServer.h"

#include "protocol/Limits.h"
#include "protocol/Sandbox.h"
#include "providers/store/StoreBilling.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server {
namespace {

using testing::HasSubstr;

const std::string PROGRAM = std::string(PLUMAROO_BIN_DIR) + "/plumaroo-server";

/// The server program, run as a child process whose first line of output is awaited.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments, const std::string& errorFile)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        m_pid = fork();
        if (m_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            // The file is emptied at each start, so it holds the output of the latest process
            // given that path.
            dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(PROGRAM.c_str())};
            for (auto& argument : arguments)
                argv.push_back(argument.data());
            // execv finds the end of the arguments by this null. The pointers lead into arguments,
            // which lives on until the call.
            argv.push_back(nullptr);
            execv(PROGRAM.c_str(), argv.data());
            // Reached only if execv failed. _exit skips the exit handlers and buffered output that
            // the child copied from the test.
            _exit(127);
        }
        // While the parent held the writing end too, a read would not see the end of output when
        // the child exits, and firstLine would sit out its timeout.
        close(pipeEnds[1]);
        m_output = pipeEnds[0];
    }

    ~ServerProcess()
    {
        // A child that signalAndWait has already collected is left alone, since its process id may
        // belong to another process by now.
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_output);
    }

    /// The first line, or empty if the program ended without one.
    std::string firstLine()
    {
        std::string line;
        char next = 0;
        pollfd waiting{.fd = m_output, .events = POLLIN};
        // Reads single bytes so that nothing behind the line break is consumed. The 30 seconds
        // start anew for each byte; on a timeout or end of output, what has come so far is
        // returned.
        while (poll(&waiting, 1, 30'000) > 0 && read(m_output, &next, 1) == 1 && next != '\n')
            line += next;
        return line;
    }

    void signal(int number) const { kill(m_pid, number); }
    pid_t pid() const { return m_pid; }

    /// The exit code, or 128 and the signal.
    int signalAndWait(int number)
    {
        // With 0 nothing is sent and the call just waits for a program that ends by itself.
        if (number != 0)
            signal(number);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_status = status;
        // A child ended by SIGKILL, signal 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::optional<int> m_status;
};

struct Program : LiveServer {
    std::vector<std::string> m_arguments;

    std::vector<std::string> arguments() const
    {
        auto all = m_arguments;
        all.insert(all.end(), {"--listen", "127.0.0.1:0", "--data", m_folder + "/data", "--sandbox"});
        return all;
    }

    std::string errors() const
    {
        std::ifstream file(m_folder + "/errors");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::unique_ptr<ServerProcess> started()
    {
        auto process = std::make_unique<ServerProcess>(arguments(), m_folder + "/errors");
        const auto line = process->firstLine();
        EXPECT_THAT(line, testing::StartsWith("listening on http://127.0.0.1:"));
        m_url = line.substr(std::string("listening on ").size());
        return process;
    }
};

// Agrees to a purchase at once, so no test waits for a person.
struct Buyer : providers::store::PurchaseDialog {
    void confirm(const std::string&, std::function<void()> onBuy, std::function<void()>) override { onBuy(); }
};

TEST_F(Program, APaymentAcknowledgedBeforeAKillStaysSpent)
{
    auto first = started();
    providers::store::StoreBilling store(m_url, std::make_shared<Buyer>());
    store.start("key", nullptr, nullptr);
    waitUntil([&] { return store.isRunning(); });
    // The list is a temporary, so the first purchase is copied out of it by value.
    const auto bought = await<providers::store::StoreBilling::Purchases>(
        [&](auto onDone, auto onError) { store.purchase("net.plumaroo.game.itemroom3", onDone, onError); })[0];
    // The receipt is inserted as it is, not quoted: a receipt {"a":1} gives {"orders":[{"a":1}]}.
    const protocol::Pairs proof{{"inapp_signed_data", R"({"orders":[)" + bought.receipt + "]}"},
                                {"inapp_signature", bought.signature}};
    // Logs in anew on each call, because m_url changes with the restart, but with the same device
    // id. An empty outcome means that the payment was accepted.
    const auto pay = [&] {
        const auto client = guest("0123456789abcdef0123456789abcdef01234567");
        std::optional<std::string> outcome;
        client->useBuyInfo(
            "googleplayv2", proof, [&] { outcome = ""; }, [&](const std::string& error) { outcome = error; });
        waitUntil([&] { return outcome.has_value(); });
        return *outcome;
    };
    EXPECT_EQ(pay(), "");
    // SIGKILL cannot be caught, so the program gets no chance to save anything on its way out.
    // Waiting for its end also frees the data folder for the second server.
    EXPECT_EQ(first->signalAndWait(SIGKILL), 128 + SIGKILL);

    const auto second = started();
    EXPECT_EQ(pay(), "The order has been used already");
    EXPECT_EQ(second->signalAndWait(SIGTERM), 0);
}

TEST_F(Program, NeitherItsFilesNorItsLogHoldAGuestsDeviceId)
{
    const std::string device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";
    const auto running = started();
    const auto ann = guest(device);
    const auto lobby = join(*ann, "", "ServiceRoom9", {}, {{"name", "Ann"}, {"gender", "female"}});
    EXPECT_EQ(running->signalAndWait(SIGKILL), 128 + SIGKILL) << "killed, so that nothing is tidied away first";

    EXPECT_THAT(errors(), testing::Not(HasSubstr(device)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_folder + "/data")) {
        std::ifstream bytes(file.path(), std::ios::binary);
        // Compares raw bytes, so it finds the id wherever it stands as plain text, whatever the
        // file's format.
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(bytes), {}), testing::Not(HasSubstr(device)))
            << file.path();
    }
}

TEST_F(Program, AStorePurchaseReachesTheWalletThroughTheVaultAndTheLobby)
{
    const auto running = started();
    const auto ann = guest("0123456789abcdef0123456789abcdef01234567");
    std::vector<protocol::Message> heard;
    const auto lobby = await<Connection>([&](auto onDone, auto onError) {
        ann->createJoinRoom(
            "", "ServiceRoom9", true, {}, {{"name", "Ann"}, {"gender", "female"}},
            [&, onDone](Connection room) {
                // The handlers are added before onDone lets the test go on, or "init" could arrive
                // with nobody to hear it.
                for (const char* type : {"init", "getUserData", "checkAndroidPurchases"})
                    room->addMessageHandler(
                        type, {this, [&](const protocol::Message& message) { heard.push_back(message); }});
                onDone(room);
            },
            onError);
    });
    const auto gold = [&] {
        // Without this an earlier "getUserData" could satisfy the wait and an old amount would be
        // returned.
        heard.clear();
        lobby->send("getUserData");
        waitUntil([&] { return !heard.empty() && heard.back().type() == "getUserData"; });
        return heard.back().getInt(0);
    };
    waitUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard.front().type(), "init") << "the lobby's first message comes after the join's answer";
    const auto before = gold();

    providers::store::StoreBilling store(m_url, std::make_shared<Buyer>());
    store.start("key", nullptr, nullptr);
    waitUntil([&] { return store.isRunning(); });
    const auto bought = await<providers::store::StoreBilling::Purchases>(
        [&](auto onDone, auto onError) { store.purchase("net.plumaroo.game.coins5000", onDone, onError); })[0];
    // The success callback of useBuyInfo has no value, while await needs one to know that the call
    // is done, hence the true.
    await<bool>([&](auto onDone, auto onError) {
        ann->useBuyInfo(
            "googleplayv2",
            {{"inapp_signed_data", R"({"orders":[)" + bought.receipt + "]}"}, {"inapp_signature", bought.signature}},
            [onDone] { onDone(true); }, onError);
    });
    heard.clear();
    lobby->send("checkAndroidPurchases");
    waitUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard.back().type(), "checkAndroidPurchases");
    EXPECT_EQ(gold(), before + 5000);
    lobby->send("checkAndroidPurchases");
    // No wait is needed for the second check: gold passes over its answer, as it returns only once
    // the last message heard is "getUserData".
    EXPECT_EQ(gold(), before + 5000) << "an order pays once";
}

TEST_F(Program, HoldsItsDataFolderRereadsItsAccessAndStopsCleanly)
{
    const auto rules = m_folder + "/changes.toml";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server reads it.
    std::ofstream(rules) << "[access]\nmaintenance = false\n";
    m_arguments = {"--rules", rules};
    const auto running = started();
    // Uses the same data folder but its own error file, which keeps the running server's log from
    // being emptied.
    ServerProcess intruder(arguments(), m_folder + "/intruder");
    EXPECT_EQ(intruder.signalAndWait(0), 1);
    std::ifstream refused(m_folder + "/intruder");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(refused), {}), HasSubstr("another server holds"));

    std::ofstream(rules) << "[access]\nmaintenance = true\noldest_version = 41\n";
    running->signal(SIGHUP);
    // The signal arrives beside the sockets' traffic, so each login gives the server another turn to take it.
    const std::string reread = "access reread: maintenance true, oldest version 41";
    // Reads the log afresh before each turn and gives up after 100 logins; the check below then
    // reports the missing line.
    for (int turn = 0; turn < 100 && errors().find(reread) == std::string::npos; ++turn)
        guest("0123456789abcdef0123456789abcdef01234567");
    EXPECT_THAT(errors(), HasSubstr(reread));
    EXPECT_EQ(running->signalAndWait(SIGINT), 0);
}

TEST_F(Program, TakesAsManyDescriptorsAsItMayHoldClients)
{
    // Started with a system's small first allowance, which its children inherit.
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    // Only the soft limit is lowered, to 256 or to the hard limit if that is less. The hard one
    // stays, because an ordinary process cannot raise it again.
    const rlimit small{.rlim_cur = std::min<rlim_t>(256, own.rlim_max), .rlim_max = own.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    const auto running = started();
    // A child gets its limits at the fork, so restoring the test's own here does not change the
    // server's.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &own), 0);
    rlimit its{};
    ASSERT_EQ(prlimit(running->pid(), RLIMIT_NOFILE, nullptr, &its), 0);
    // A socket and a connection for web pages for each client, within what the system lets it have.
    EXPECT_EQ(its.rlim_cur, std::min<rlim_t>(own.rlim_max, 2 * protocol::limits::CLIENTS + 64));
}

TEST_F(Program, AnswersABadOptionWithOneLine)
{
    ServerProcess bad({"--listen", "nowhere"}, m_folder + "/errors");
    // Waiting for the exit first makes sure that the whole error output is in the file when it is
    // read.
    EXPECT_EQ(bad.signalAndWait(0), 2);
    EXPECT_EQ(errors(), "plumaroo-server: --listen takes HOST:PORT, not nowhere\n");
    ServerProcess missing({"--rules", m_folder + "/none.toml"}, m_folder + "/errors");
    EXPECT_NE(missing.signalAndWait(0), 0);
    // The pattern has to match the entire text, and the file was emptied by this start, so the
    // first program's message cannot interfere.
    EXPECT_THAT(errors(), testing::MatchesRegex("plumaroo-server: --rules: .*none.toml\n"));
    ServerProcess version({"--version"}, m_folder + "/errors");
    EXPECT_THAT(version.firstLine(), testing::StartsWith("plumaroo-server 1."));
}

} // namespace
} // namespace server
