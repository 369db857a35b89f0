/*
 * Reads the command line, which may end the program at once with its own exit code, then runs the
 * game with sound; a standard exception on the way is printed and gives exit code 1.
 */
#include "game/MainOptions.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/SoundDevice.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto exitCode = game::MainOptions::read(argc, argv, "Plumaroo, the draw-and-guess party game"))
        return *exitCode;
    try {
        runtime::Application application(game::MainOptions::window(false));
        const runtime::SoundDevice speakers(runtime::Mixer::instance());
        return game::MainOptions::run(application);
    } catch (const std::exception& error) {
        std::cerr << "plumaroo: " << error.what() << '\n';
        return 1;
    }
}
