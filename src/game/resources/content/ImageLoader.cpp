/*
 * Gives FileLoader a decoder that leaves the work to Surface::decodeLater, so the answer comes
 * through the callbacks after the decoder itself has returned.
 */
#include "game/resources/content/ImageLoader.h"

#include "runtime/paint/Surface.h"

namespace game {

ImageLoader::ImageLoader(std::string url)
    : FileLoader(std::move(url), [](std::string bytes, const std::string&, Loaded onLoaded, Failed onFailed) {
          runtime::Surface::decodeLater(
              std::move(bytes), {},
              [onLoaded = std::move(onLoaded)](std::shared_ptr<runtime::Surface> picture) {
                  onLoaded(std::move(picture));
              },
              std::move(onFailed));
      })
{
}

} // namespace game
