/*
 * Runs the chosen benchmark suites, prints a line for each figure and turns the limits into an
 * exit code. A suite's name leads through SUITES to a function that returns its figures; `line`
 * formats each one, looks its name up in LIMITS and raises the `failed` flag that all suites
 * share. A figure without a limit is printed but cannot fail the run. The program ends with 0 when
 * every limit holds, 1 when one is broken or a suite throws, and 2 for a faulty command line.
 */
#include "bench/ClientBench.h"
#include "bench/LateJoinBench.h"
#include "bench/ListBench.h"
#include "bench/LobbyBench.h"
#include "bench/PlayBench.h"
#include "bench/ServerBench.h"
#include "runtime/core/Scheduler.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <fmt/format.h>

#include <cmath>
#include <iostream>

namespace {

using Suite = std::vector<bench::Figure> (*)(const std::string& shot);

std::vector<bench::Figure> clientSuite(const std::string& shot)
{
    auto figures = bench::clientFigures(shot);
    // Copies the name into a string, since a view is only good for as long as the text behind it.
    // The figures land in the order of the calls below, after those already gathered.
    const auto report = [&](std::string_view name, double value) { figures.push_back({std::string(name), value}); };
    tools::benchLateJoin(report);
    tools::benchList(report);
    tools::benchStartToLobby(report);
    return figures;
}

std::vector<bench::Figure> playSuite(const std::string& /*shot*/)
{
    std::vector<bench::Figure> figures;
    tools::benchPlay([&](std::string_view name, double value) { figures.push_back({std::string(name), value}); });
    return figures;
}

std::vector<bench::Figure> serverSuite(const std::string& /*shot*/)
{
    return bench::serverFigures();
}

// The map sorts its keys, so a run without names goes through client, play and server in that
// order. The keys are also the words that the command line accepts.
const std::map<std::string, Suite> SUITES{{"client", &clientSuite}, {"play", &playSuite}, {"server", &serverSuite}};

/// What a figure must reach: at most or at least so much.
struct Limit {
    double value = 0;
    bool atLeast = false;

    // The limit itself still passes. A figure that is not a number compares false both ways and so
    // fails either kind.
    bool holds(double figure) const { return atLeast ? figure >= value : figure <= value; }
};

// One number alone is an upper bound, as `atLeast` starts out false; a following `true` makes it a
// lower bound. A key must match the figure's name exactly, or that figure runs without a limit.
const std::map<std::string, Limit, std::less<>> LIMITS{
    {"frame_drawing_ratio", {3}},
    {"frame_full_ratio", {12}},
    {"resting_repainted_pixels", {0}},
    {"late_join_ratio", {6}},
    {"stroke_new_pieces", {0}},
    {"start_to_lobby_ms", {1000}},
    {"idle_cpu_percent", {2}},
    {"client_rss_mb", {150}},
    {"client_rss_growth", {1.05}},
    {"relay_ratio", {1, true}},
    {"relay_p99_ms", {5}},
    {"relay_lost", {0}},
    {"server_kb_per_player", {40}},
    {"players_at_5ms", {5000, true}},
    {"server_kb_per_player_drawn", {48}},
    {"load_busiest", {0.5}},
};

/// `name value`, for a figure with a limit the limit and whether it holds, and the figure's note in brackets.
std::string line(const bench::Figure& figure, bool& failed)
{
    const auto limit = LIMITS.find(figure.name);
    // Counts, such as players, are printed whole.
    const bool whole = figure.value == std::trunc(figure.value) && std::abs(figure.value) < 1e9;
    std::string text = whole ? fmt::format("{} {:.0f}", figure.name, figure.value)
                             : fmt::format("{} {:.3g}", figure.name, figure.value);
    if (limit != LIMITS.end()) {
        // Compares the unrounded value: 3.004 against at most 3 prints as `3 <=3 fail`, because
        // the text keeps only three digits.
        const bool holds = limit->second.holds(figure.value);
        failed = failed || !holds;
        text += fmt::format(" {}{:g} {}", limit->second.atLeast ? ">=" : "<=", limit->second.value,
                            holds ? "pass" : "fail");
    }
    return figure.note.empty() ? text : fmt::format("{} ({})", text, figure.note);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Measures the game's speed; prints one `name value` line per figure, followed by its limit and "
                 "`pass` or `fail` where it has one, and ends with 1 if any fails",
                 "plumaroo-bench");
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
    // Qt is told of the program's name alone, so it never sees the suite names and options. It
    // keeps a reference to `count`, which must therefore live as long as `qt`.
    int count = 1;
    QGuiApplication qt(count, argv);
    bool failed = false;
    try {
        // A suite finishes before its first line appears. Each line is flushed, so the figures of
        // earlier suites stand even if a later one throws.
        for (const std::string& suite : suites)
            for (const auto& figure : SUITES.at(suite)(shot))
                std::cout << line(figure, failed) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "plumaroo-bench: " << error.what() << '\n';
        return 1;
    }
    runtime::Scheduler::instance().reset();
    return failed ? 1 : 0;
}
