/*
 * Downloads a list of files with a limited number in flight, turns each body into an asset
 * according to its kind, and answers with the whole list or the first error. start opens the first
 * requests, and each file that loads opens one more. The callbacks double as the batch's state:
 * failing drops m_onComplete and completing drops m_onError, so whichever outcome comes second is
 * ignored.
 */
#include "game/resources/content/batchloader/BatchLoaderAdapter.h"

#include "game/resources/content/batchloader/BatchLoaderContentInstantiator.h"
#include "game/resources/content/batchloader/ImageLoader.h"
#include "runtime/core/Callback.h"
#include "runtime/services/Request.h"
#include "vantorix/content/assets/BundleContentAsset.h"
#include "vantorix/util/XmlElement.h"

#include <numeric>

namespace game {

BatchLoaderAdapter::BatchLoaderAdapter(std::vector<File> files, std::size_t maxConnections,
                                       vantorix::ContentManager::AssetListCallback onComplete,
                                       vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
    : m_files(std::move(files)),
      m_maxConnections(std::max<std::size_t>(maxConnections, 1)),
      m_onComplete(std::move(onComplete)),
      m_onProgress(std::move(onProgress)),
      m_onError(std::move(onError)),
      m_assets(m_files.size()),
      m_fractions(m_files.size(), 0)
{
}

void BatchLoaderAdapter::start()
{
    // The object must already be owned by a shared pointer; this reference then keeps it alive
    // until the batch is answered.
    m_self = std::dynamic_pointer_cast<BatchLoaderAdapter>(shared_from_this());
    // An empty batch goes through onLoaded as well, which skips the per-file work, so the index 0
    // is never used.
    if (m_files.empty())
        return runtime::later(this, [this] { onLoaded(0, {}); });
    while (m_next < m_files.size() && m_next < m_maxConnections)
        startNext();
}

void BatchLoaderAdapter::startNext()
{
    // Callers check that a file is left, since the index is used unchecked.
    const auto index = m_next++;
    runtime::fetch(
        {.url = m_files[index].url,
         .onProgress = runtime::bound(
             this, [this, index](std::int64_t loaded, std::int64_t total) { onProgress(index, loaded, total); })},
        runtime::bound(this, [this, index](const runtime::Response& response) {
            if (!response.ok())
                return fail(m_files[index].url + ": " + response.error);
            onLoaded(index, response.body);
        }));
}

void BatchLoaderAdapter::onProgress(std::size_t index, std::int64_t loaded, std::int64_t total)
{
    // Without a known total there is no fraction to work out; the file then counts as 0 until
    // onLoaded sets it to 1.
    if (total <= 0)
        return;
    m_fractions[index] = std::min(1.0, static_cast<double>(loaded) / static_cast<double>(total));
    reportProgress();
}

void BatchLoaderAdapter::reportProgress()
{
    // The mean over all files, so with four files, one done and one half loaded, it reports 1.5 /
    // 4 = 0.375.
    if (m_onProgress)
        m_onProgress(std::accumulate(m_fractions.begin(), m_fractions.end(), 0.0) /
                     static_cast<double>(m_fractions.size()));
}

void BatchLoaderAdapter::onLoaded(std::size_t index, const std::string& body)
{
    if (!m_onComplete)
        return;
    if (!m_files.empty()) {
        try {
            m_assets[index] = assetOf(m_files[index], body);
        } catch (const std::exception& error) {
            // A body that cannot be parsed fails the batch just as a failed request does.
            return fail(m_files[index].url + ": " + error.what());
        }
        m_fractions[index] = 1;
        ++m_loaded;
        reportProgress();
        if (m_next < m_files.size())
            startNext();
        // Loaded files are counted, not started ones, because the last file to start need not be
        // the last to arrive.
        if (m_loaded < m_files.size())
            return;
    }
    m_onError = nullptr;
    m_onProgress = nullptr;
    // Holds the object through the callback, since m_self may have been the last reference to it.
    auto self = std::exchange(m_self, nullptr);
    runtime::callOnce(m_onComplete, m_assets);
}

void BatchLoaderAdapter::fail(const std::string& error)
{
    if (!m_onError)
        return;
    // Dropped before the error is reported, so bodies and progress that still arrive for other
    // files have no effect.
    m_onComplete = nullptr;
    m_onProgress = nullptr;
    auto self = std::exchange(m_self, nullptr);
    runtime::callOnce(m_onError, "Batch of " + std::to_string(m_files.size()) + " files:" + error);
}

std::shared_ptr<vantorix::ContentAsset> BatchLoaderAdapter::assetOf(const File& file, const std::string& body) const
{
    switch (file.kind) {
    case Kind::Image:
        return std::make_shared<vantorix::BundleContentAsset>(ImageLoader::decode(body));
    case Kind::Xml:
        return std::make_shared<vantorix::BundleContentAsset>(
            std::make_shared<const vantorix::XmlElement>(vantorix::XmlElement::parse(body, file.url)));
    case Kind::Bundle: {
        auto bundle = std::make_shared<const runtime::Bundle>(runtime::Bundle::parse(body, file.url));
        const BatchLoaderContentInstantiator instantiator(bundle);
        // The lambda carries its own copy of the instantiator, and with it a share of the bundle,
        // so symbols can be made after this adapter has gone.
        return std::make_shared<vantorix::BundleContentAsset>(
            bundle, [instantiator](const std::string& name) { return instantiator.instantiate(name); });
    }
    case Kind::Sound:
        break;
    }
    // No caller loads a sound file, and the runtime plays only the sounds that ship with the game.
    return std::make_shared<vantorix::BundleContentAsset>(std::monostate{});
}

} // namespace game
