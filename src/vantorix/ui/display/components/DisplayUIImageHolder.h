#pragma once

#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/display/components/DisplayUIComponent.h"

namespace runtime {
class Bitmap;
class PictureTile;
} // namespace runtime

namespace vantorix {

/// An image holder that captures its symbol's artwork as the placeholder and shows the latest picture it is given; in
/// the kit's avatar it shows the picture in the avatar's tile instead, cut to its corners and redrawn at every size.
class DisplayUIImageHolder : public DisplayUIComponent, public virtual UIImageHolder {
public:
    DisplayUIImageHolder();
    ~DisplayUIImageHolder() override;

    void initComponent() override;

    void loadImageFromURL(ContentManager* contentManager, const std::string& url, bool useComponentSize = false,
                          LoadedCallback onLoaded = {}) override;
    void copyImage(const UIImageHolder& other) override;
    void copyBitmapData(std::shared_ptr<runtime::Surface> data, bool useComponentSize = false) override;
    std::shared_ptr<runtime::Surface> bitmapData() const override;
    bool loaded() const override { return m_loaded; }
    bool loading() const override { return m_loading; }

    /// The placeholder's unscaled size; -1 before it was measured.
    int componentWidth() const { return m_componentWidth; }
    int componentHeight() const { return m_componentHeight; }

protected:
    /// A direct load failed; the holder keeps what it shows and stays loading.
    virtual void onLoadError() {}

private:
    /// Whether the load of that number is still the latest.
    bool current(std::uint64_t load) const { return load == m_latest && m_content; }
    void showLoaded(std::uint64_t load, const std::shared_ptr<runtime::Surface>& data);
    void onFailed(std::uint64_t load, const std::string& error);
    void show(std::shared_ptr<runtime::Surface> data, bool fit);

    std::shared_ptr<runtime::Bitmap> m_image;
    /// The avatar's tile, when the holder is one; it shows the picture itself.
    std::shared_ptr<runtime::PictureTile> m_tile;
    std::shared_ptr<runtime::Surface> m_picture;
    LoadedCallback m_onLoaded;
    bool m_loaded = false;
    bool m_loading = false;
    int m_componentWidth = -1;
    int m_componentHeight = -1;
    bool m_useComponentSize = false;
    /// Counts loads and copies: a picture that arrives after a newer one was asked for is dropped.
    std::uint64_t m_latest = 0;
};

} // namespace vantorix
