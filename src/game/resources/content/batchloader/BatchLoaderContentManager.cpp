/*
 * Types each address by its extension and hands the list to a BatchLoaderAdapter, which loads the
 * files and calls back. A single asset takes the same path as a list of one. The whole list is
 * typed before the adapter exists, so one unknown extension throws out of the call and nothing
 * starts loading.
 */
#include "game/resources/content/batchloader/BatchLoaderContentManager.h"

#include "game/resources/content/batchloader/BatchLoaderAdapter.h"
#include "vantorix/content/URLResolver.h"

namespace game {

namespace {

using Kind = BatchLoaderAdapter::Kind;

const std::map<std::string, Kind, std::less<>> LOADERS = {
    {"gif", Kind::Image}, {"png", Kind::Image}, {"jpg", Kind::Image},
    {"mp3", Kind::Sound}, {"xml", Kind::Xml},   {BatchLoaderContentManager::BUNDLE_EXTENSION, Kind::Bundle},
};

BatchLoaderAdapter::File fileOf(const std::string& url)
{
    const auto* resolver = vantorix::URLResolver::current();
    auto resolved = resolver ? resolver->getURL(url) : url;
    const auto dot = resolved.rfind('.');
    // Takes what follows the last dot of the resolved address: "a/b.min.png" gives "png". Without
    // a dot the whole address is looked up.
    const auto extension = dot == std::string::npos ? resolved : resolved.substr(dot + 1);
    const auto loader = LOADERS.find(extension);
    if (loader == LOADERS.end())
        throw std::invalid_argument("Unknow extension: " + extension);
    return {std::move(resolved), loader->second};
}

} // namespace

void BatchLoaderContentManager::loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                                           vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    std::vector<BatchLoaderAdapter::File> files;
    for (const auto& url : urls)
        files.push_back(fileOf(url));
    // No reference is kept here, so the adapter's life rests on start().
    std::make_shared<BatchLoaderAdapter>(std::move(files), m_maxConnections, std::move(onComplete),
                                         std::move(onProgress), std::move(onError))
        ->start();
}

void BatchLoaderContentManager::loadAsset(const std::string& url, AssetCallback onComplete,
                                          vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    loadAssets(
        {url},
        [onComplete = std::move(onComplete)](const vantorix::ContentAssets& assets) {
            // One address went in, so the front of the list is its asset.
            if (onComplete)
                onComplete(assets.front());
        },
        std::move(onProgress), std::move(onError));
}

} // namespace game
