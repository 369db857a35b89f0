#pragma once

#include "runtime/core/Object.h"
#include "vantorix/content/ContentManager.h"

namespace game {

/// One batch of files loaded together: a few at a time, answered in the order of their addresses.
///
/// The first failure ends the batch for its caller; a finished batch answers nothing more.
class BatchLoaderAdapter : public runtime::Object {
public:
    enum class Kind { Image, Sound, Xml, Bundle };
    struct File {
        std::string url;
        Kind kind;
    };

    BatchLoaderAdapter(std::vector<File> files, std::size_t maxConnections,
                       vantorix::ContentManager::AssetListCallback onComplete, vantorix::ProgressCallback onProgress,
                       vantorix::ErrorCallback onError);

    /// Keeps itself alive until it has answered.
    void start();

private:
    void startNext();
    void onProgress(std::size_t index, std::int64_t loaded, std::int64_t total);
    void reportProgress();
    void onLoaded(std::size_t index, const std::string& body);
    void fail(const std::string& error);
    std::shared_ptr<vantorix::ContentAsset> assetOf(const File& file, const std::string& body) const;

    std::vector<File> m_files;
    std::size_t m_maxConnections;
    vantorix::ContentManager::AssetListCallback m_onComplete;
    vantorix::ProgressCallback m_onProgress;
    vantorix::ErrorCallback m_onError;
    vantorix::ContentAssets m_assets;
    std::vector<double> m_fractions;
    std::size_t m_next = 0;
    std::size_t m_loaded = 0;
    std::shared_ptr<BatchLoaderAdapter> m_self;
};

} // namespace game
