#pragma once

#include "vantorix/content/assets/ContentAsset.h"

namespace vantorix {

/// What the content manager hands out. Its symbols arrive halted: screens start the animations they want.
class BundleContentAsset : public ContentAsset {
public:
    explicit BundleContentAsset(Content content, Instantiator instantiator = {});

    /// The text of "versionWrapper" in the symbol "version"; empty when the bundle has no such text.
    std::string getVersion() override;
    double scale() const override { return m_scale; }
    void setScale(double scale) final;

protected:
    std::shared_ptr<runtime::Object> processSubComponent(std::shared_ptr<runtime::Object> object) override;

private:
    double m_scale = 1;
};

} // namespace vantorix
