#pragma once

#include "vantorix/content/ContentManager.h"

namespace game {

/// Loads documents, pictures and asset bundles, by default two at a time, by the extension of their addresses.
class BatchLoaderContentManager : public vantorix::ContentManager {
public:
    /// The extension that marks an asset bundle.
    static constexpr auto BUNDLE_EXTENSION = "bundle";

    /// Raises "Unknow extension: " and the extension before anything loads, for an address of no known kind.
    void loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                    vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError) override;
    void loadAsset(const std::string& url, AssetCallback onComplete, vantorix::ProgressCallback onProgress,
                   vantorix::ErrorCallback onError) override;

    /// How many files of one batch are fetched at the same time.
    int maxConnections() const { return m_maxConnections; }
    void setMaxConnections(int connections) { m_maxConnections = connections; }

private:
    struct Batch;

    void loadNext(const std::shared_ptr<Batch>& batch);
    void onLoaded(const std::shared_ptr<Batch>& batch, std::size_t index,
                  std::shared_ptr<vantorix::ContentAsset> asset);
    void onFailed(const std::shared_ptr<Batch>& batch, const std::string& url, const std::string& error);

    int m_maxConnections = 2;
};

} // namespace game
