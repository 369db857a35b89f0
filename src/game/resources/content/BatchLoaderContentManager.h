#pragma once

#include "game/resources/content/FileLoader.h"
#include "vantorix/content/ContentManager.h"

#include <map>

namespace game {

/// Loads documents, pictures, sound files and asset bundles, by default two at a time, by the extension of their
/// addresses.
class BatchLoaderContentManager : public vantorix::ContentManager {
public:
    /// The extension that marks an asset bundle.
    static constexpr auto BUNDLE_EXTENSION = "bundle";

    BatchLoaderContentManager();

    /// Raises "Unknow extension: " and the extension before anything loads, for an address of no known kind.
    void loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                    vantorix::ProgressCallback onProgress, vantorix::ErrorCallback onError) override;
    void loadAsset(const std::string& url, AssetCallback onComplete, vantorix::ProgressCallback onProgress,
                   vantorix::ErrorCallback onError) override;

    /// How many files of one batch are fetched at the same time.
    int maxConnections() const { return m_maxConnections; }
    void setMaxConnections(int connections) { m_maxConnections = connections; }

    /// The text after the address's last ".", or the whole address when it has none.
    static std::string extensionOf(const std::string& url);

private:
    using MakeLoader = std::function<std::shared_ptr<FileLoader>(std::string url)>;

    /// A loader for the address once it has been resolved.
    std::shared_ptr<FileLoader> loaderFor(const std::string& url) const;

    std::map<std::string, MakeLoader, std::less<>> m_loaders;
    int m_maxConnections = 2;
};

} // namespace game
