// The bundle reader: any document either reads, and then every symbol in it can be made and played through, or is
// refused with a BundleError that names where. Nothing else may escape.

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Text fields measure with the platform's fonts, which need an application.
    static int argc = 1;
    static char name[] = "fuzz_bundle";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    (void)offscreen;

    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto bundle = runtime::Bundle::parse(text, "fuzz.xml");
        for (const auto& name : bundle.symbolNames()) {
            const auto clip = bundle.instantiate(name);
            for (int frame = 1; frame <= std::min(clip->totalFrames(), 64); ++frame)
                clip->gotoAndStop(frame);
        }
    } catch (const runtime::BundleError&) {
    }
    return 0;
}
