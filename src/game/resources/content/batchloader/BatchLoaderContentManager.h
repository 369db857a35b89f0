#pragma once

#include "vantorix/content/ContentManager.h"

namespace game {

/// Loads documents, pictures and bundles by address, a batch at a time.
///
/// An address whose extension is not one of the loader's raises "Unknow extension: " and the extension at once.
class BatchLoaderContentManager : public vantorix::ContentManager {
public:
    /// What an asset bundle's address ends in.
    static constexpr auto BUNDLE_EXTENSION = "bundle";

    void loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                    vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError) override;
    void loadAsset(const std::string& url, AssetCallback onComplete, vantorix::ProgressCallback onProgress,
                   vantorix::ErrorCallback onError) override;

    /// Downloads that one batch runs at once.
    std::size_t maxConnections() const { return m_maxConnections; }
    void setMaxConnections(std::size_t count) { m_maxConnections = count; }

private:
    std::size_t m_maxConnections = 2;
};

} // namespace game
