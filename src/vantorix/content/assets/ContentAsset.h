#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <variant>
#include <vector>

namespace runtime {
class Bundle;
class Clip;
class Surface;
} // namespace runtime

namespace vantorix {

struct XmlElement;

/// Something that was loaded and, for a bundle, the way to its named symbols.
class ContentAsset : public runtime::Object {
public:
    /// Nothing, a document, a picture, a bundle, a sound or a display node.
    using Content = std::variant<std::monostate, std::shared_ptr<const XmlElement>, std::shared_ptr<runtime::Surface>,
                                 std::shared_ptr<const runtime::Bundle>, std::shared_ptr<runtime::Object>>;
    using Instantiator = std::function<std::shared_ptr<runtime::Object>(const std::string& symbol)>;

    explicit ContentAsset(Content content, Instantiator instantiator = {});

    const Content& content() const { return m_content; }
    /// These two throw when the content is of another kind.
    std::shared_ptr<const XmlElement> xml() const;
    std::shared_ptr<runtime::Surface> picture() const;

    /// A new instance of the symbol; null when the asset is no bundle.
    std::shared_ptr<runtime::Object> instantiateSubcomponent(const std::string& name);
    /// The same, and null for anything but a clip.
    std::shared_ptr<runtime::Clip> instantiateClip(const std::string& name);
    /// Whether a symbol of this name is there to instantiate; an asset that only instantiates cannot tell, and says
    /// yes.
    virtual bool hasSubcomponent(const std::string& name) const;

    virtual std::string getVersion();
    virtual double scale() const;
    virtual void setScale(double scale);

protected:
    virtual std::shared_ptr<runtime::Object> processSubComponent(std::shared_ptr<runtime::Object> object)
    {
        return object;
    }

    /// Halts a clip and the clips that are reached from it through clips alone; null for any other object.
    static std::shared_ptr<runtime::Clip> stopClips(const std::shared_ptr<runtime::Object>& object);

private:
    Content m_content;
    Instantiator m_instantiator;
};

using ContentAssets = std::vector<std::shared_ptr<ContentAsset>>;

} // namespace vantorix
