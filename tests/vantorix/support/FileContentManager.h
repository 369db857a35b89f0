/*
 * Fetches content documents, parses them as XML and hands them on as ContentAssets. A list loads
 * by a chain of callbacks: loadFrom() passes one url to loadAsset(), whose completion stores the
 * asset and calls loadFrom() for the next index. The assets therefore arrive in the order of the
 * urls. A failed fetch or parse goes to onError and ends the chain, without a partial list.
 */
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/services/Request.h"
#include "vantorix/content/ContentManager.h"
#include "vantorix/util/XmlElement.h"

#include <memory>

namespace vantorix::testing {

/// Loads documents from the installed content folder, one at a time, as the game's loader does.
class FileContentManager : public ContentManager {
public:
    void loadAsset(const std::string& url, AssetCallback onComplete, ProgressCallback, ErrorCallback onError) override
    {
        runtime::fetch(url, runtime::bound(this, [url, onComplete, onError](const runtime::Response& response) {
                           if (!response.ok())
                               return onError(url + ":" + response.error);
                           std::shared_ptr<const XmlElement> document;
                           try {
                               document = std::make_shared<const XmlElement>(XmlElement::parse(response.body, url));
                           } catch (const std::runtime_error& error) {
                               // A parse failure takes the same "url:reason" form as a failed
                               // fetch.
                               return onError(url + ":" + error.what());
                           }
                           // This stays outside the try block, so a runtime_error thrown by the
                           // receiver is not reported as a parse failure.
                           onComplete(std::make_shared<ContentAsset>(std::move(document)));
                       }));
    }

    void loadAssets(const std::vector<std::string>& urls, AssetListCallback onComplete, ProgressCallback,
                    ErrorCallback onError) override
    {
        auto assets = std::make_shared<ContentAssets>();
        loadFrom(urls, 0, assets, std::move(onComplete), std::move(onError));
    }

private:
    void loadFrom(std::vector<std::string> urls, std::size_t next, std::shared_ptr<ContentAssets> assets,
                  AssetListCallback onComplete, ErrorCallback onError)
    {
        // An empty list completes here on the first call.
        if (next == urls.size())
            return onComplete(*assets);
        const auto url = urls[next];
        loadAsset(
            url,
            [this, urls, next, assets, onComplete, onError](const std::shared_ptr<ContentAsset>& asset) {
                assets->push_back(asset);
                loadFrom(urls, next + 1, assets, onComplete, onError);
            },
            nullptr, onError);
    }
};

} // namespace vantorix::testing
