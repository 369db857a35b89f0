#pragma once

#include "game/resources/content/FileLoader.h"
#include "vantorix/Callbacks.h"
#include "vantorix/content/ContentManager.h"

namespace game {

/// One batch load: runs its files a few at a time and answers its caller once, with every asset in the order of
/// the files or with the first failure.
class BatchLoaderAdapter : public runtime::Object {
public:
    /// A list load, which answers with a list.
    BatchLoaderAdapter(std::vector<std::shared_ptr<FileLoader>> loaders,
                       vantorix::ContentManager::AssetListCallback onComplete, vantorix::ProgressCallback onProgress,
                       vantorix::ErrorCallback onError);
    /// A single load, which answers with the one asset.
    BatchLoaderAdapter(std::shared_ptr<FileLoader> loader, vantorix::ContentManager::AssetCallback onComplete,
                       vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError);

    /// Keeps itself alive until it has answered.
    void start(int maxConnections);

private:
    void loadNext();
    void complete();
    void onLoaded(std::size_t index, FileLoader::Content content);
    void onFailed(const std::string& url, const std::string& error);
    std::string description() const;
    static std::shared_ptr<vantorix::ContentAsset> assetOf(FileLoader::Content content);

    std::vector<std::shared_ptr<FileLoader>> m_loaders;
    bool m_multiple;
    vantorix::ContentManager::AssetListCallback m_onComplete;
    vantorix::ContentManager::AssetCallback m_onCompleteOne;
    vantorix::ProgressCallback m_onProgress;
    vantorix::ErrorCallback m_onError;
    vantorix::ContentAssets m_assets;
    std::size_t m_next = 0;
    std::size_t m_loaded = 0;
    std::shared_ptr<BatchLoaderAdapter> m_self;
};

} // namespace game
