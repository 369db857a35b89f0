#pragma once

#include "vantorix/content/assets/ContentAsset.h"

namespace game {

/// The asset bundle whose symbols ship inside the program; one of it fills every slot on a device.
class EmbeddedContentAsset : public vantorix::ContentAsset {
public:
    EmbeddedContentAsset();

    /// The text of "versionWrapper" in the symbol "version".
    std::string getVersion() override;
    bool hasSubcomponent(const std::string& name) const override;
    double scale() const override { return m_scale; }
    void setScale(double scale) override { m_scale = scale; }

protected:
    /// A clip arrives halted, with every clip reached through clips alone; anything else gives nothing.
    std::shared_ptr<runtime::Object> processSubComponent(std::shared_ptr<runtime::Object> object) override;

private:
    double m_scale = 1;
};

} // namespace game
