#include "game/resources/content/BatchLoaderContentManager.h"

#include "runtime/bundle/Bundle.h"
#include "runtime/display/Clip.h"
#include "runtime/paint/Surface.h"
#include "runtime/services/Request.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/content/assets/BundleContentAsset.h"
#include "vantorix/util/XmlElement.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

enum class Kind { Bundle, Picture, Document };

std::string extensionOf(const std::string& url)
{
    const auto dot = url.rfind('.');
    return dot == std::string::npos ? std::string() : url.substr(dot + 1);
}

Kind kindOf(const std::string& url)
{
    const std::string extension = extensionOf(url);
    if (extension == BatchLoaderContentManager::BUNDLE_EXTENSION)
        return Kind::Bundle;
    if (extension == "png" || extension == "jpg" || extension == "gif")
        return Kind::Picture;
    if (extension == "xml")
        return Kind::Document;
    throw std::invalid_argument("Unknow extension: " + extension);
}

std::string resolved(const std::string& url)
{
    const auto* resolver = vantorix::URLResolver::current();
    return resolver ? resolver->getURL(url) : url;
}

} // namespace

struct BatchLoaderContentManager::Batch {
    std::vector<std::string> urls;
    std::vector<Kind> kinds;
    vantorix::ContentAssets assets;
    std::size_t next = 0;
    std::size_t loaded = 0;
    bool ended = false;
    AssetListCallback onComplete;
    vantorix::ProgressCallback onProgress;
    vantorix::ErrorCallback onError;
};

void BatchLoaderContentManager::loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                                           vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    auto batch = std::make_shared<Batch>();
    for (const auto& url : urls) {
        batch->kinds.push_back(kindOf(url));
        batch->urls.push_back(resolved(url));
    }
    batch->assets.resize(urls.size());
    batch->onComplete = std::move(onComplete);
    batch->onProgress = std::move(onProgress);
    batch->onError = std::move(onError);
    if (urls.empty()) {
        runtime::later(this, [batch] { runtime::callOnce(batch->onComplete, batch->assets); });
        return;
    }
    for (int started = 0; started < std::max(m_maxConnections, 1); ++started)
        loadNext(batch);
}

void BatchLoaderContentManager::loadAsset(const std::string& url, AssetCallback onComplete,
                                          vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    loadAssets(
        {url},
        [onComplete = std::move(onComplete)](const vantorix::ContentAssets& assets) {
            if (onComplete)
                onComplete(assets.front());
        },
        std::move(onProgress), std::move(onError));
}

void BatchLoaderContentManager::loadNext(const std::shared_ptr<Batch>& batch)
{
    if (batch->ended || batch->next == batch->urls.size())
        return;
    const std::size_t index = batch->next++;
    const std::string url = batch->urls[index];
    const Kind kind = batch->kinds[index];
    runtime::fetch(
        url, runtime::bound(this, [this, batch, index, url, kind](const runtime::Response& response) {
            if (!response.ok())
                return onFailed(batch, url, response.error);
            try {
                if (kind == Kind::Picture)
                    return runtime::Surface::decodeLater(
                        response.body, {},
                        runtime::bound(this,
                                       [this, batch, index](std::shared_ptr<runtime::Surface> picture) {
                                           onLoaded(batch, index,
                                                    std::make_shared<vantorix::BundleContentAsset>(std::move(picture)));
                                       }),
                        runtime::bound(this,
                                       [this, batch, url](const std::string& error) { onFailed(batch, url, error); }));
                if (kind == Kind::Document)
                    return onLoaded(
                        batch, index,
                        std::make_shared<vantorix::BundleContentAsset>(std::make_shared<const vantorix::XmlElement>(
                            vantorix::XmlElement::parse(response.body, url))));
                auto bundle = std::make_shared<const runtime::Bundle>(runtime::Bundle::parse(response.body, url));
                onLoaded(batch, index,
                         std::make_shared<vantorix::BundleContentAsset>(
                             bundle, [bundle](const std::string& symbol) -> std::shared_ptr<runtime::Object> {
                                 return bundle->instantiate(symbol);
                             }));
            } catch (const std::exception& error) {
                onFailed(batch, url, error.what());
            }
        }));
}

void BatchLoaderContentManager::onLoaded(const std::shared_ptr<Batch>& batch, std::size_t index,
                                         std::shared_ptr<vantorix::ContentAsset> asset)
{
    if (batch->ended)
        return;
    batch->assets[index] = std::move(asset);
    ++batch->loaded;
    if (batch->onProgress)
        batch->onProgress(static_cast<double>(batch->loaded) / static_cast<double>(batch->urls.size()));
    if (batch->loaded < batch->urls.size())
        return loadNext(batch);
    batch->ended = true;
    runtime::callOnce(batch->onComplete, batch->assets);
}

void BatchLoaderContentManager::onFailed(const std::shared_ptr<Batch>& batch, const std::string& url,
                                         const std::string& error)
{
    if (std::exchange(batch->ended, true))
        return;
    runtime::callOnce(batch->onError, url + ":" + error);
}

} // namespace game
