#include "bench/ClientBench.h"
#include "bench/LateJoinBench.h"
#include "bench/ListBench.h"
#include "bench/LobbyBench.h"
#include "bench/ServerBench.h"
#include "runtime/core/Scheduler.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <fmt/format.h>
#include <iostream>

namespace {

using Suite = std::vector<bench::Figure> (*)(const std::string& shot);

std::vector<bench::Figure> clientSuite(const std::string& shot)
{
    auto figures = bench::clientFigures(shot);
    const auto report = [&](std::string_view name, double value) { figures.push_back({std::string(name), value}); };
    tools::benchLateJoin(report);
    tools::benchList(report);
    tools::benchStartToLobby(report);
    return figures;
}

std::vector<bench::Figure> serverSuite(const std::string& /*shot*/)
{
    return bench::serverFigures();
}

const std::map<std::string, Suite> SUITES{{"client", &clientSuite}, {"server", &serverSuite}};

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Measures the game's speed; prints one `name value` line per figure", "plumaroo-bench");
    app.set_version_flag("--version", std::string("plumaroo-bench ") + PLUMAROO_VERSION);
    std::vector<std::string> suites;
    std::vector<std::string> known;
    known.reserve(SUITES.size());
    for (const auto& [name, suite] : SUITES)
        known.push_back(name);
    std::string shot;
    app.add_option("suite", suites, "what to measure; all when none is named")->check(CLI::IsMember(known));
    app.add_option("--shot", shot, "saves the client's last frame to this PNG file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::Error& error) {
        std::cerr << "plumaroo-bench: " << error.what() << '\n';
        return 2;
    }
    if (suites.empty())
        suites = known;

    // The client's painting needs fonts, which come with Qt's application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 1;
    QGuiApplication qt(count, argv);
    try {
        for (const std::string& suite : suites)
            for (const auto& [name, value] : SUITES.at(suite)(shot))
                std::cout << fmt::format("{} {:.3g}", name, value) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "plumaroo-bench: " << error.what() << '\n';
        return 1;
    }
    runtime::Scheduler::instance().reset();
    return 0;
}
