/*
 * Loads the baked stencil and background pictures from the installation once, keeps them for the
 * rest of the run, and builds display objects from them by symbol name. The asset holds
 * `instantiate` as its factory. Objects made for the same symbol are new nodes, but they share the
 * decoded surfaces.
 */
#include "game/gameplay/display/DrawingArt.h"

#include "runtime/core/Installation.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Timeline.h"
#include "runtime/services/Files.h"
#include "vantorix/content/assets/ContentAsset.h"

#include <charconv>
#include <stdexcept>

namespace game {

namespace {

std::shared_ptr<runtime::Surface> load(const std::string& relativePath)
{
    const auto path = runtime::installedPath(relativePath);
    const auto bytes = runtime::readFile(path);
    if (!bytes)
        throw std::runtime_error("Cannot read " + path);
    return runtime::Surface::decode(*bytes, {});
}

struct Pictures {
    std::vector<std::shared_ptr<runtime::Surface>> stencils;
    std::vector<std::shared_ptr<runtime::Surface>> backgrounds;
    std::shared_ptr<const runtime::Timeline> stencilFrames;
};

const Pictures& pictures()
{
    // Filled on the first call. If a load throws, the static stays uninitialised and the next call
    // tries again.
    static const Pictures s_pictures = [] {
        Pictures pictures;
        auto frames = std::make_shared<runtime::Timeline>();
        frames->frameCount = DrawingArt::STENCIL_COUNT;
        for (int frame = 1; frame <= DrawingArt::STENCIL_COUNT; ++frame) {
            pictures.stencils.push_back(load(fmt::format("stencils/stencil_{:02}.png", frame)));
            frames->stops.insert(frame);
            // Tracks pair with the clip's children by index, so they must be added in the same
            // order as the pictures. Track 0 covers frame 1 alone, track 1 frame 2, and so on.
            frames->tracks.push_back({.stays = {{frame, frame}}});
        }
        for (int background = 0; background < DrawingArt::BACKGROUND_COUNT; ++background)
            pictures.backgrounds.push_back(load(fmt::format("backgrounds/bg_{}.png", background)));
        pictures.stencilFrames = std::move(frames);
        return pictures;
    }();
    return s_pictures;
}

std::shared_ptr<runtime::Object> instantiate(const std::string& symbol)
{
    const Pictures& art = pictures();
    if (symbol == "stencils") {
        std::vector<std::shared_ptr<runtime::Node>> frames;
        for (const auto& stencil : art.stencils)
            frames.push_back(std::make_shared<runtime::Bitmap>(stencil));
        return std::make_shared<runtime::Clip>(art.stencilFrames, std::move(frames));
    }
    int number = -1;
    // The cap on the offset matters for symbols shorter than three characters, where `substr`
    // would otherwise throw.
    const std::string_view digits = std::string_view(symbol).substr(std::min<std::size_t>(3, symbol.size()));
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the symbol must be a number in range: "bg_7" gives 7, while "bg_8",
    // "bg_7x", "bg_-1" and a bare "bg_" give null.
    if (!symbol.starts_with("bg_") || fault != std::errc() || end != digits.data() + digits.size() || number < 0 ||
        number >= DrawingArt::BACKGROUND_COUNT)
        return nullptr;
    auto clip = std::make_shared<runtime::Clip>();
    clip->addChild(std::make_shared<runtime::Bitmap>(art.backgrounds[static_cast<std::size_t>(number)]));
    return clip;
}

} // namespace

std::shared_ptr<vantorix::ContentAsset> DrawingArt::asset()
{
    // Loads up front, so that a missing picture throws here and not later, when a symbol is first
    // asked for.
    pictures();
    return std::make_shared<vantorix::ContentAsset>(std::monostate{}, &instantiate);
}

} // namespace game
