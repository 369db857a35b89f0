/*
 * Reads a source, an output and an optional side from the command line, paints the source and
 * saves the result. A failure on the way is printed under the program's name and ends it with code
 * 1.
 */
#include "art/Picture.h"
#include "cli/CommandLine.h"
#include "runtime/app/Application.h"
#include "runtime/paint/Surface.h"

#include <iostream>

int main(int count, char** arguments)
{
    CLI::App app("Paints a picture from its SVG or .art source into a PNG or JPEG file.", "plumaroo-bake-art");
    app.set_version_flag("--version", PLUMAROO_VERSION);
    std::string source;
    std::string output;
    std::optional<int> side;
    app.add_option("SOURCE", source, "An .svg drawing, or an .art document with one symbol")->required();
    app.add_option("OUTPUT", output, "A .png or .jpg file")->required();
    app.add_option("--size", side, "Make a square of this many pixels a side")->check(CLI::Range(1, 4096));
    if (const auto exitCode = tools::readCommandLine(app, count, arguments))
        return *exitCode;
    try {
        // Stays alive until the end of the block, so painting and saving both run while the
        // application exists.
        runtime::Application qt({.offScreen = true});
        tools::Picture::save(*tools::Picture::paint(source, side), output);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}
