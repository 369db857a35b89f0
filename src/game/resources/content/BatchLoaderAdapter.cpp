/*
 * Runs a list of file loaders with a limited number in flight and gathers their assets by
 * position. start opens the first loads, and each file that arrives starts the next one until the
 * last completes the batch. m_self both keeps the object alive and marks the batch as unanswered:
 * completing or failing clears it, and results that come in later are dropped.
 */
#include "game/resources/content/BatchLoaderAdapter.h"

#include "game/resources/content/BatchLoaderContentInstantiator.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Scheduler.h"
#include "vantorix/content/assets/BundleContentAsset.h"

#include <algorithm>

namespace game {

BatchLoaderAdapter::BatchLoaderAdapter(std::vector<std::shared_ptr<FileLoader>> loaders,
                                       vantorix::ContentManager::AssetListCallback onComplete,
                                       vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
    : m_loaders(std::move(loaders)),
      m_multiple(true),
      m_onComplete(std::move(onComplete)),
      m_onProgress(std::move(onProgress)),
      m_onError(std::move(onError)),
      m_assets(m_loaders.size())
{
}

BatchLoaderAdapter::BatchLoaderAdapter(std::shared_ptr<FileLoader> loader,
                                       vantorix::ContentManager::AssetCallback onComplete,
                                       vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError)
    : m_loaders{std::move(loader)},
      m_multiple(false),
      m_onCompleteOne(std::move(onComplete)),
      m_onProgress(std::move(onProgress)),
      m_onError(std::move(onError)),
      m_assets(1)
{
}

void BatchLoaderAdapter::start(int maxConnections)
{
    // Must be set before loadNext, which does nothing while it is null.
    m_self = runtime::share(*this);
    if (m_loaders.empty()) {
        // An empty list has no file whose arrival could complete it, so the answer is scheduled
        // here.
        runtime::later(this, [this] { complete(); });
        return;
    }
    for (int started = 0; started < std::max(maxConnections, 1); ++started)
        loadNext();
}

void BatchLoaderAdapter::loadNext()
{
    // With three files and two connections, the start takes files 0 and 1, the first arrival takes
    // file 2, and the next arrival finds nothing left to start.
    if (!m_self || m_next == m_loaders.size())
        return;
    const std::size_t index = m_next++;
    const auto& loader = m_loaders[index];
    loader->load(
        runtime::bound(this, [this, index](FileLoader::Content content) { onLoaded(index, std::move(content)); }),
        runtime::bound(this, [this, url = loader->url()](const std::string& error) { onFailed(url, error); }));
}

std::shared_ptr<vantorix::ContentAsset> BatchLoaderAdapter::assetOf(FileLoader::Content content)
{
    // Pictures, documents and sounds are their content alone; a bundle also makes its symbols.
    if (const auto* bundle = std::get_if<std::shared_ptr<const runtime::Bundle>>(&content)) {
        // Takes its own reference to the bundle before the content is moved from below; the lambda
        // then keeps the instantiator alive for as long as symbols can be asked for.
        auto instantiator = std::make_shared<BatchLoaderContentInstantiator>(*bundle);
        return std::make_shared<vantorix::BundleContentAsset>(
            std::move(content), [instantiator](const std::string& name) { return instantiator->instantiate(name); });
    }
    return std::make_shared<vantorix::BundleContentAsset>(std::move(content));
}

void BatchLoaderAdapter::onLoaded(std::size_t index, FileLoader::Content content)
{
    if (!m_self)
        return;
    // Stored by the file's index, so the order of arrival does not change the order of the answer.
    m_assets[index] = assetOf(std::move(content));
    ++m_loaded;
    // Counts whole files, not bytes: one of four loaded reports 0.25.
    if (m_onProgress)
        m_onProgress(static_cast<double>(m_loaded) / static_cast<double>(m_loaders.size()));
    if (m_loaded < m_loaders.size())
        return loadNext();
    complete();
}

void BatchLoaderAdapter::complete()
{
    // The local reference keeps the object alive until the callback has returned, although m_self
    // is already null.
    const auto self = std::exchange(m_self, nullptr);
    m_onProgress = nullptr;
    m_onError = nullptr;
    if (m_multiple)
        runtime::callOnce(m_onComplete, m_assets);
    else
        runtime::callOnce(m_onCompleteOne, m_assets.front());
}

void BatchLoaderAdapter::onFailed(const std::string& url, const std::string& error)
{
    if (!m_self)
        return;
    // Ends the batch at its first failure: files still under way find m_self null and start no
    // further ones.
    const auto self = std::exchange(m_self, nullptr);
    m_onComplete = nullptr;
    m_onCompleteOne = nullptr;
    m_onProgress = nullptr;
    runtime::callOnce(m_onError, description() + ":" + url + ": " + error);
}

std::string BatchLoaderAdapter::description() const
{
    return "batch of " + std::to_string(m_loaders.size()) + (m_loaders.size() == 1 ? " file" : " files");
}

} // namespace game
