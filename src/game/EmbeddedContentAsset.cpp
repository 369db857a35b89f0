/*
 * Serves symbols by name from the bundle built into the program, by handing the base class a
 * function that instantiates them there. Nothing is downloaded, and lookups and instances both go
 * to that one shared bundle.
 */
#include "game/EmbeddedContentAsset.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace game {

EmbeddedContentAsset::EmbeddedContentAsset()
    : ContentAsset(std::monostate{}, [](const std::string& symbol) -> std::shared_ptr<runtime::Object> {
          return runtime::Bundle::embedded().instantiate(symbol);
      })
{
}

std::string EmbeddedContentAsset::getVersion()
{
    const auto symbol = instantiateClip("version");
    // A missing symbol, a missing child and a child that is no text field all end as null here,
    // and so as an empty version.
    const auto field =
        symbol ? std::dynamic_pointer_cast<runtime::TextField>(symbol->childNamed("versionWrapper")) : nullptr;
    return field ? field->text() : std::string();
}

bool EmbeddedContentAsset::hasSubcomponent(const std::string& name) const
{
    return runtime::Bundle::embedded().contains(name);
}

std::shared_ptr<runtime::Object> EmbeddedContentAsset::processSubComponent(std::shared_ptr<runtime::Object> object)
{
    return stopClips(object);
}

} // namespace game
