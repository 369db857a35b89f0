/*
 * Pairs loaded content with an optional function that creates named symbols. Typed getters check
 * which kind is held, and every instance passes through `processSubComponent`, where a subclass
 * can alter or replace it. Version and scale throw until a subclass overrides them.
 */
#include "vantorix/content/assets/ContentAsset.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "vantorix/util/Description.h"

#include <stdexcept>

namespace vantorix {

namespace {

// Matches the variant's declared alternative, not the object's dynamic type: a surface stored as a
// plain `Object` is refused. A null pointer of the right kind is returned without a throw.
template <class T>
std::shared_ptr<T> contentAs(const ContentAsset::Content& content, const std::string& kind)
{
    if (const auto* held = std::get_if<std::shared_ptr<T>>(&content))
        return *held;
    throw std::runtime_error("The asset is not " + kind);
}

} // namespace

ContentAsset::ContentAsset(Content content, Instantiator instantiator)
    : m_content(std::move(content)), m_instantiator(std::move(instantiator))
{
}

std::shared_ptr<const XmlElement> ContentAsset::xml() const
{
    return contentAs<const XmlElement>(m_content, "a document");
}

std::shared_ptr<runtime::Surface> ContentAsset::picture() const
{
    return contentAs<runtime::Surface>(m_content, "a picture");
}

std::shared_ptr<runtime::Object> ContentAsset::instantiateSubcomponent(const std::string& name)
{
    return m_instantiator ? processSubComponent(m_instantiator(name)) : nullptr;
}

std::shared_ptr<runtime::Clip> ContentAsset::instantiateClip(const std::string& name)
{
    return std::dynamic_pointer_cast<runtime::Clip>(instantiateSubcomponent(name));
}

bool ContentAsset::hasSubcomponent(const std::string& name) const
{
    // Without a bundle only instantiating it can tell.
    const auto* bundle = std::get_if<std::shared_ptr<const runtime::Bundle>>(&m_content);
    // A held bundle is asked by name. Otherwise the answer is yes whenever there is an
    // instantiator, even for a name that yields nothing.
    return bundle && *bundle ? (*bundle)->contains(name) : m_instantiator != nullptr;
}

std::string ContentAsset::getVersion()
{
    throwUnimplemented(typeid(*this), " must override getVersion");
}

double ContentAsset::scale() const
{
    throwUnimplemented(typeid(*this), " must override get scale");
}

void ContentAsset::setScale(double)
{
    throwUnimplemented(typeid(*this), " must override get scale");
}

std::shared_ptr<runtime::Clip> ContentAsset::stopClips(const std::shared_ptr<runtime::Object>& object)
{
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(object);
    if (!clip)
        return nullptr;
    // The descent ends at the first child that is no clip, so a clip inside a plain container
    // keeps playing.
    for (const auto& child : clip->children())
        stopClips(child);
    clip->stop();
    return clip;
}

} // namespace vantorix
