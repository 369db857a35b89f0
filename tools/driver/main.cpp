/*
 * Runs the game off screen and answers each line of standard input with one line of JSON on
 * standard output. Reading starts at the stage's resize event, and the application quits when the
 * input ends or the driver says it is quitting.
 */
#include "driver/Driver.h"
#include "driver/LineReader.h"
#include "game/MainOptions.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Environment.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/SoundDevice.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv)
{
    if (const auto exitCode =
            game::MainOptions::read(argc, argv, "The game, off screen, steered through standard input"))
        return *exitCode;
    try {
        runtime::Application application(game::MainOptions::window(true));
        driver::Driver driver(application);
        // Tests stay silent; PLUMAROO_SPEAKERS=1 plays the game's sound, to listen to it or record it.
        std::optional<runtime::SoundDevice> speakers;
        if (runtime::Environment::setting("SPEAKERS") == "1")
            speakers.emplace(runtime::Mixer::instance());
        driver::LineReader reader(
            [&](std::string_view line) {
                // The answer goes out before any quit, and std::endl flushes it, so a program
                // waiting on a pipe is not left without it.
                std::cout << driver.run(line).dump() << std::endl;
                if (driver.quitting())
                    application.quit();
            },
            [&] { application.quit(); });
        application.stage().addListener(runtime::Event::RESIZE, &reader, &driver::LineReader::start);
        return game::MainOptions::run(application);
    } catch (const std::exception& error) {
        std::cerr << "plumaroo-driver: " << error.what() << '\n';
        return 1;
    }
}
