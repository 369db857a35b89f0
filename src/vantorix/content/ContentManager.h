#pragma once

#include "runtime/core/Object.h"
#include "vantorix/Callbacks.h"
#include "vantorix/content/assets/ContentAsset.h"

namespace vantorix {

/// The port that loads documents, pictures and bundles. A request ends in one callback, never inside the call.
class ContentManager : public runtime::Object {
public:
    using AssetCallback = std::function<void(const std::shared_ptr<ContentAsset>&)>;
    using AssetListCallback = std::function<void(const ContentAssets&)>;

    static void init(std::shared_ptr<ContentManager> manager);
    /// Null before `init`.
    static ContentManager* i();

    virtual double scale() const { return 1; }
    /// The assets arrive in the order of their addresses.
    virtual void loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete,
                            ProgressCallback onProgress, ErrorCallback onError);
    virtual void loadAsset(const std::string& url, AssetCallback onComplete, ProgressCallback onProgress,
                           ErrorCallback onError);
};

} // namespace vantorix
