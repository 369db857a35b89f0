/*
 * Gives an asset the content manager's scale and halts clips, both in content held as a runtime
 * object and in the symbols it instantiates. The scale is read at construction and again for each
 * symbol, so it follows a manager that is installed or rescaled later.
 */
#include "vantorix/content/assets/BundleContentAsset.h"

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "vantorix/content/ContentManager.h"

namespace vantorix {

BundleContentAsset::BundleContentAsset(Content content, Instantiator instantiator)
    : ContentAsset(std::move(content), std::move(instantiator))
{
    // Without a manager the scale stays 1.
    if (const auto* manager = ContentManager::i())
        setScale(manager->scale());
}

std::string BundleContentAsset::getVersion()
{
    // This makes a fresh instance on every call, and refreshes `m_scale` on the way through
    // `processSubComponent`.
    const auto symbol = std::dynamic_pointer_cast<runtime::Container>(instantiateSubcomponent("version"));
    const auto field =
        symbol ? std::dynamic_pointer_cast<runtime::TextField>(symbol->childNamed("versionWrapper")) : nullptr;
    return field ? field->text() : std::string();
}

void BundleContentAsset::setScale(double scale)
{
    m_scale = scale;
    if (const auto* object = std::get_if<std::shared_ptr<runtime::Object>>(&content()))
        stopClips(*object);
}

std::shared_ptr<runtime::Object> BundleContentAsset::processSubComponent(std::shared_ptr<runtime::Object> object)
{
    if (const auto* manager = ContentManager::i())
        m_scale = manager->scale();
    if (dynamic_cast<runtime::Node*>(object.get()))
        return stopClips(object);
    return object;
}

} // namespace vantorix
