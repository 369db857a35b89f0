/*
 * Fetches one address and passes the bytes to the decoder given at construction, turning failed
 * requests and thrown errors into the failure callback.
 */
#include "game/resources/content/FileLoader.h"

#include "runtime/services/Request.h"

#include <stdexcept>

namespace game {

FileLoader::FileLoader(std::string url, Decoder decoder) : m_url(std::move(url)), m_decoder(std::move(decoder)) {}

std::string FileLoader::nameOf(const std::string& url)
{
    const auto slash = url.rfind('/');
    const auto begin = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = url.rfind('.');
    // "img/card.back.png" gives "card.back". In "v1.2/logo" the last dot lies before the name, so
    // it is ignored and the result is "logo".
    return url.substr(begin, dot == std::string::npos || dot < begin ? std::string::npos : dot - begin);
}

void FileLoader::load(Loaded onLoaded, Failed onFailed)
{
    runtime::fetch(m_url, runtime::bound(this, [this, onLoaded = std::move(onLoaded),
                                                onFailed = std::move(onFailed)](const runtime::Response& response) {
                       if (!response.ok())
                           return onFailed(response.error);
                       try {
                           // The decoder gets copies of the callbacks, so onFailed is still usable
                           // in the catch below.
                           m_decoder(response.body, m_url, onLoaded, onFailed);
                       } catch (const std::exception& error) {
                           onFailed(error.what());
                       }
                   }));
}

} // namespace game
