/*
 * Renders symbols to PNG files from the command line, one strip for each symbol and then a contact
 * sheet of them all. Reading the options may already end the program with an exit code. After that
 * the application object is created before the bundle is opened and anything is drawn, and an
 * exception from any of these steps is printed and gives exit code 1.
 */
#include "cli/CommandLine.h"
#include "gallery/Gallery.h"
#include "runtime/app/Application.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/paint/Surface.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void save(const runtime::Surface& picture, const std::filesystem::path& path)
{
    // A file that cannot be opened leaves the stream in a failed state, which the check after the
    // writing also catches.
    std::ofstream file(path, std::ios::binary);
    file << picture.encodePng();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace

int main(int count, char** arguments)
{
    CLI::App app("Renders the symbols of the bundles to PNG, in each frame and state, with a contact sheet.",
                 "plumaroo-gallery");
    app.set_version_flag("--version", PLUMAROO_VERSION);
    bool list = false;
    std::string folder;
    std::vector<std::string> symbols;
    std::vector<std::string> bundles;
    tools::Gallery::Options options;
    app.add_flag("--list", list, "Print every symbol name and stop");
    // Each --bundle takes one value, so the OUT_DIR that follows is not taken for another bundle.
    // Repeat the option to name several.
    app.add_option("--bundle", bundles,
                   "Show the symbols of this bundle file or folder, which may use the shipped ones")
        ->allow_extra_args(false);
    app.add_option("--scale", options.scale, "Pixels for each unit")->check(CLI::Range(1, 8));
    app.add_option("--state", options.state, "Show only this frame label or number");
    app.add_option("OUT_DIR", folder, "Where the pictures go");
    app.add_option("SYMBOL", symbols, "The symbols to render; all when none is named");
    if (const auto exitCode = tools::readCommandLine(app, count, arguments))
        return *exitCode;
    try {
        runtime::Application qt({.offScreen = true});
        const auto bundle = bundles.empty() ? runtime::Bundle::embedded() : runtime::Bundle::extending(bundles);
        if (list) {
            for (const auto& name : bundle.symbolNames())
                std::cout << name << '\n';
            return 0;
        }
        // Checked here and not by the parser, because --list works without a folder.
        if (folder.empty())
            throw std::runtime_error("Name the folder for the pictures, or ask for --list");
        // Filled in before the loop, so the strips and the contact sheet cover the same symbols.
        if (symbols.empty())
            symbols = bundle.symbolNames();
        std::filesystem::create_directories(folder);
        const tools::Gallery gallery(bundle, options);
        for (const auto& symbol : symbols)
            save(*gallery.strip(symbol), std::filesystem::path(folder) / (symbol + ".png"));
        save(*gallery.contactSheet(symbols), std::filesystem::path(folder) / "contact.png");
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}
