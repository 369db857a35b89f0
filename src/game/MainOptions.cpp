/*
 * Turns the command line into settings of the shared environment, describes the window and runs
 * the game in it. `read` has to come before `run`, because `Plumaroo` takes its launch parameters
 * from that environment as it starts. A bad option is thrown as a validation error of the
 * command-line library and ends as an exit code.
 */
#include "game/MainOptions.h"

#include "cli/CommandLine.h"
#include "game/Main.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Environment.h"

#include <charconv>
#include <filesystem>

namespace game {

namespace {

void checkServer(const std::string& url)
{
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw CLI::ValidationError("--server", "takes an http:// or https:// address, not " + url);
}

void checkProfile(const std::string& folder)
{
    std::error_code error;
    // The overloads with an error code give false instead of throwing, and a folder that does not
    // exist yet is accepted.
    if (!folder.empty() && std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        throw CLI::ValidationError("--profile", folder + " is not a folder");
}

runtime::TextPairs parametersOf(const std::vector<std::string>& pairs)
{
    runtime::TextPairs parameters;
    for (const std::string& pair : pairs) {
        const auto equals = pair.find('=');
        // The first equals sign divides the pair: "a=b=c" gives "a" the value "b=c", and "a="
        // gives it an empty one. Both "=b" and a bare "a" are refused.
        if (equals == 0 || equals == std::string::npos)
            throw CLI::ValidationError("--param", "takes NAME=VALUE, not " + pair);
        // A name given twice keeps its last value.
        parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return parameters;
}

int frameRate()
{
    const std::string setting = runtime::Environment::setting("FRAME_RATE", "30");
    int rate = 0;
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), rate);
    // `from_chars` stops at the first character that is no digit, so the end is compared too: "60"
    // gives 60, while "60fps", "0", "-5" and a number too large for an int all give 30.
    return error == std::errc() && end == setting.data() + setting.size() && rate > 0 ? rate : 30;
}

} // namespace

std::optional<int> MainOptions::read(int argc, const char* const* argv, std::string_view description)
{
    runtime::Environment& environment = runtime::Environment::current();
    // An argument list may be empty, without even the program's name.
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "plumaroo";
    CLI::App app(std::string{description}, program);
    app.set_version_flag("--version", program + " " + PLUMAROO_VERSION);
    std::vector<std::string> pairs;
    // The options write straight into the environment's fields, so whatever a field holds
    // beforehand is its default.
    app.add_option("--server", environment.serverUrl, "the game server's address")->capture_default_str();
    app.add_option("--profile", environment.profileFolder, "the folder that holds all of the player's files");
    app.add_option("--platform", environment.platform, "the platform string")->capture_default_str();
    app.add_option("--param", pairs, "a launch parameter, as NAME=VALUE; may be repeated");
    // Checked once every option is read, where a mistake is reported as one of the command line's.
    app.callback([&] {
        checkServer(environment.serverUrl);
        checkProfile(environment.profileFolder);
        environment.launchParameters = parametersOf(pairs);
    });
    return tools::readCommandLine(app, argc, argv);
}

runtime::Application::Options MainOptions::window(bool offScreen)
{
    return {.title = "Plumaroo",
            .width = Main::DESIGN_WIDTH,
            .height = Main::DESIGN_HEIGHT,
            .frameRate = frameRate(),
            .background = 0xFFF8EC,
            .offScreen = offScreen};
}

int MainOptions::run(runtime::Application& application)
{
    application.stage().addChild(std::make_shared<Main>());
    const int exitCode = application.run();
    // Singletons such as the loading view hold the stage to the program's very end; the game must go before the
    // services that its parts leave on their way out, while they still stand.
    application.stage().removeAllChildren();
    return exitCode;
}

} // namespace game
