#pragma once

#include "runtime/core/Object.h"

namespace vantorix {
class ContentAsset;
class UIContainer;
class UIImageHolder;
} // namespace vantorix

namespace game {

/// The background behind every screen, covering the whole area at any shape, with a room's picture fading over it.
class BackgroundManager : public runtime::Object {
public:
    /// Makes the background from the bundle's symbol "Background" on the first call; later calls do nothing.
    static void init(vantorix::ContentAsset& bundle);
    /// Null before `init`.
    static BackgroundManager* instance();
    /// Drops the background, as between tests.
    static void reset();

    /// Shows a copy of the holder's picture, fading in.
    void setBackgroundImage(const vantorix::UIImageHolder& holder);
    /// Fades the picture out, unless it is half faded already.
    void removeBackground();

    const std::shared_ptr<vantorix::UIContainer>& background() const { return m_background; }

private:
    void layout();

    std::shared_ptr<vantorix::UIContainer> m_background;
    std::shared_ptr<vantorix::UIImageHolder> m_imageHolder;
    double m_ratio = 1;
};

} // namespace game
