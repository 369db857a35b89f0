/*
 * Shows a picture inside a clip, first a capture of the clip's own artwork and later whatever is
 * loaded or copied in. A child named "tile" changes the route: the tile then receives the pictures
 * and no bitmap is made. Each load takes a new number from m_latest, and its result is used only
 * if current accepts that number, so overlapping loads can finish in any order. Loads and copies
 * both end in show.
 */
#include "vantorix/ui/display/components/DisplayUIImageHolder.h"

#include "runtime/core/Callback.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/PictureTile.h"
#include "runtime/paint/Surface.h"
#include "runtime/services/Request.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/content/ContentManager.h"

#include <cmath>

namespace vantorix {

DisplayUIImageHolder::DisplayUIImageHolder() = default;
DisplayUIImageHolder::~DisplayUIImageHolder() = default;

void DisplayUIImageHolder::initComponent()
{
    DisplayUIComponent::initComponent();
    // A clip no larger than 1 in either direction is left as it is, with no tile lookup and no
    // capture.
    if (!m_content || m_content->width() <= 1 || m_content->height() <= 1)
        return;
    m_tile = std::dynamic_pointer_cast<runtime::PictureTile>(m_content->childNamed("tile"));
    if (m_tile) {
        // Vector art stays sharp, so the avatar's ground is kept as it is rather than captured.
        m_componentWidth = static_cast<int>(m_tile->look().size.x);
        m_componentHeight = static_cast<int>(m_tile->look().size.y);
        m_loaded = true;
        return;
    }
    // A clip 50 wide at a scale of 0.5 gives 100; fractions are cut off.
    m_componentWidth = static_cast<int>(m_content->width() / m_content->scaleX());
    m_componentHeight = static_cast<int>(m_content->height() / m_content->scaleY());
    // Captured at the unscaled size, so that a holder shown at half size keeps all of its artwork.
    auto placeholder = std::make_shared<runtime::Surface>(m_componentWidth, m_componentHeight);
    // The drawing must come before the children are removed, or the capture would be empty.
    placeholder->draw(*m_content);
    m_content->removeAllChildren();
    // Any guide was among the removed children, so measuring goes back to the clip.
    m_boundingBox = nullptr;
    m_loaded = true;
    m_loading = false;
    m_image = std::make_shared<runtime::Bitmap>(std::move(placeholder));
    m_content->addChild(m_image);
}

void DisplayUIImageHolder::loadImageFromURL(ContentManager* contentManager, const std::string& url,
                                            bool useComponentSize, LoadedCallback onLoaded)
{
    m_useComponentSize = useComponentSize;
    m_loaded = false;
    m_loading = true;
    m_onLoaded = std::move(onLoaded);
    // The callbacks keep this copy, while m_latest moves on with later loads and copies.
    const auto load = ++m_latest;
    if (contentManager) {
        contentManager->loadAsset(
            url,
            runtime::bound(
                this, [this, load](const std::shared_ptr<ContentAsset>& asset) { showLoaded(load, asset->picture()); }),
            nullptr, runtime::bound(this, [this, load](const std::string& error) { onFailed(load, error); }));
        return;
    }
    runtime::fetch(
        url, runtime::bound(this, [this, load](const runtime::Response& response) {
            if (!response.ok())
                return current(load) ? onLoadError() : void();
            runtime::Surface::decodeLater(
                response.body, {},
                runtime::bound(this, [this, load](std::shared_ptr<runtime::Surface> data) { showLoaded(load, data); }),
                runtime::bound(this, [this, load](const std::string&) {
                    // Checked again because another load may have started while the data was being
                    // decoded.
                    if (current(load))
                        onLoadError();
                }));
        }));
}

void DisplayUIImageHolder::showLoaded(std::uint64_t load, const std::shared_ptr<runtime::Surface>& data)
{
    if (!current(load))
        return;
    show(data, m_useComponentSize);
    // Called after show, so the callback finds the new picture in place.
    runtime::callOnce(m_onLoaded, *this);
}

void DisplayUIImageHolder::onFailed(std::uint64_t load, const std::string& error)
{
    if (!current(load))
        return;
    m_loading = false;
    // On failure the callback is dropped without being called, and the picture shown so far stays.
    m_onLoaded = nullptr;
    if (auto* services = ServiceResolver::current())
        services->getLogger().error(this, "onError", "Error loading image in " + description() + " with " + error);
}

void DisplayUIImageHolder::copyImage(const UIImageHolder& other)
{
    // The copy keeps the picture's own size; a source without a picture changes nothing here.
    if (auto data = other.bitmapData())
        copyBitmapData(std::move(data), false);
}

void DisplayUIImageHolder::copyBitmapData(std::shared_ptr<runtime::Surface> data, bool useComponentSize)
{
    // A load still under way now holds an older number, and its callback is dropped with it.
    ++m_latest;
    m_onLoaded = nullptr;
    show(std::move(data), useComponentSize);
}

void DisplayUIImageHolder::show(std::shared_ptr<runtime::Surface> data, bool fit)
{
    // The tile takes the picture without regard to fit; m_picture keeps it for bitmapData, which
    // is null until a first picture is set.
    if (m_tile) {
        m_loaded = true;
        m_loading = false;
        m_picture = std::move(data);
        m_tile->setPicture(m_picture);
        return;
    }
    if (m_image)
        m_image->removeFromParent();
    m_loaded = true;
    m_loading = false;
    m_image = std::make_shared<runtime::Bitmap>(std::move(data));
    // Width and height are set separately, so proportions may change: a 200 by 100 picture in a 50
    // by 50 component becomes 50 by 50.
    if (fit && m_componentWidth > -1) {
        m_image->setWidth(m_componentWidth);
        m_image->setHeight(m_componentHeight);
    }
    if (m_content)
        m_content->addChild(m_image);
}

std::shared_ptr<runtime::Surface> DisplayUIImageHolder::bitmapData() const
{
    if (m_tile)
        return m_picture;
    return m_image ? m_image->surface() : nullptr;
}

} // namespace vantorix
