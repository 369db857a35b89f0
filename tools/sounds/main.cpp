/*
 * Bakes one score file into a wave file, or prints the error and returns 1.
 */
#include "runtime/sound/WaveFile.h"
#include "sounds/Score.h"

#include <fstream>
#include <iostream>

int main(int count, char** arguments)
{
    try {
        if (count != 3)
            throw std::runtime_error("Usage: plumaroo-bake-sound SCORE WAV");
        std::ifstream score(arguments[1]);
        if (!score)
            throw std::runtime_error(std::string("Cannot read ") + arguments[1]);
        // The score is synthesised in full before writing begins, so a faulty one writes nothing.
        runtime::writeWaveFile(arguments[2], tools::synthesise(score, arguments[1]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
