/*
 * Chooses a loader for each address by its extension and hands the loaders to a
 * BatchLoaderAdapter, which runs them and answers the caller. The table built in the constructor
 * is the one place that ties an extension to a loader. Pictures have a loader class of their own;
 * the other kinds share FileLoader and differ in the decoder function.
 */
#include "game/resources/content/BatchLoaderContentManager.h"

#include "game/resources/content/BatchLoaderAdapter.h"
#include "game/resources/content/EncodedSound.h"
#include "game/resources/content/ImageLoader.h"
#include "runtime/bundle/Bundle.h"
#include "vantorix/content/URLResolver.h"
#include "vantorix/util/XmlElement.h"

#include <stdexcept>

namespace game {

namespace {

void readDocument(std::string bytes, const std::string& url, FileLoader::Loaded onLoaded, FileLoader::Failed)
{
    // A parse error is thrown rather than passed to the unused Failed parameter; FileLoader::load
    // catches it and reports it as the file's failure.
    onLoaded(std::make_shared<const vantorix::XmlElement>(vantorix::XmlElement::parse(bytes, url)));
}

void readBundle(std::string bytes, const std::string& url, FileLoader::Loaded onLoaded, FileLoader::Failed)
{
    onLoaded(std::make_shared<const runtime::Bundle>(runtime::Bundle::parse(bytes, url)));
}

void readSound(std::string bytes, const std::string& url, FileLoader::Loaded onLoaded, FileLoader::Failed)
{
    onLoaded(std::make_shared<EncodedSound>(FileLoader::nameOf(url), std::move(bytes)));
}

/// The loaders of a kind of file that its decoder alone sets apart.
std::function<std::shared_ptr<FileLoader>(std::string)> loaderOf(FileLoader::Decoder decoder)
{
    // The decoder is copied into each loader, so one table entry serves many addresses.
    return [decoder = std::move(decoder)](std::string url) {
        return std::make_shared<FileLoader>(std::move(url), decoder);
    };
}

std::shared_ptr<FileLoader> imageLoader(std::string url)
{
    return std::make_shared<ImageLoader>(std::move(url));
}

} // namespace

BatchLoaderContentManager::BatchLoaderContentManager()
    : m_loaders{{"gif", imageLoader},
                {"png", imageLoader},
                {"jpg", imageLoader},
                {"mp3", loaderOf(readSound)},
                {"xml", loaderOf(readDocument)},
                {BUNDLE_EXTENSION, loaderOf(readBundle)}}
{
}

std::string BatchLoaderContentManager::extensionOf(const std::string& url)
{
    const auto dot = url.rfind('.');
    // "img/card.png" gives "png". An address without a dot comes back whole, and loaderFor then
    // names it in its error.
    return dot == std::string::npos ? url : url.substr(dot + 1);
}

std::shared_ptr<FileLoader> BatchLoaderContentManager::loaderFor(const std::string& url) const
{
    const std::string extension = extensionOf(url);
    // The match is exact and case matters, so "PNG" is not found under "png".
    const auto found = m_loaders.find(extension);
    if (found == m_loaders.end())
        throw std::invalid_argument("Unknow extension: " + extension);
    return found->second(url);
}

void BatchLoaderContentManager::loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                                           vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    std::vector<std::shared_ptr<FileLoader>> loaders;
    loaders.reserve(urls.size());
    // All loaders are made before the batch starts, so an unknown extension in the last address
    // throws with nothing fetched.
    for (const auto& url : urls)
        loaders.push_back(loaderFor(vantorix::resolveURL(url)));
    // Nothing here keeps the adapter: it holds itself from start until it has answered.
    std::make_shared<BatchLoaderAdapter>(std::move(loaders), std::move(onComplete), std::move(onProgress),
                                         std::move(onError))
        ->start(m_maxConnections);
}

void BatchLoaderContentManager::loadAsset(const std::string& url, AssetCallback onComplete,
                                          vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
{
    std::make_shared<BatchLoaderAdapter>(loaderFor(vantorix::resolveURL(url)), std::move(onComplete),
                                         std::move(onProgress), std::move(onError))
        ->start(m_maxConnections);
}

} // namespace game
