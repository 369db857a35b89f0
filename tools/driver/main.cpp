#include "driver/Driver.h"
#include "driver/LineReader.h"
#include "game/MainOptions.h"
#include "runtime/display/Stage.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto exitCode =
            game::MainOptions::read(argc, argv, "The game, off screen, steered through standard input"))
        return *exitCode;
    try {
        runtime::Application application(game::MainOptions::window(true));
        driver::Driver driver(application);
        driver::LineReader reader(
            [&](std::string_view line) {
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
