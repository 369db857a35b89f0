#pragma once

#include "game/layout/PopupLayoutManager.h"

#include <functional>
#include <memory>
#include <string>

namespace vantorix {
class ContentAsset;
class UIContainer;
} // namespace vantorix

namespace game {

class CanvasView;

/// Builds the match's notices from their symbols, places them, plays their sounds and takes them off again.
class Notices {
public:
    /// Where and how a notice stands.
    struct Place {
        std::string_view align = PopupLayoutManager::ALIGN_CENTER_CENTER;
        bool isModal = false;
        std::string_view layer = PopupLayoutManager::POPUP_LAYER_3;
        bool asMovie = false;
        double offsetX = 0;
        double offsetY = 0;
    };

    Notices() = delete;

    /// A new instance of the symbol, wrapped as a container or, for a clip that plays, as a movie.
    static std::shared_ptr<vantorix::UIContainer> build(vantorix::ContentAsset* asset, const std::string& symbol,
                                                        bool asMovie = false);

    /// Makes the popup of the class over a new instance of the symbol and places it within the parent.
    template <class T>
    static std::shared_ptr<T> show(runtime::Object* parent, vantorix::ContentAsset* asset, const std::string& symbol,
                                   const Place& place)
    {
        return PopupLayoutManager::instance()->createPopup<T>(parent, build(asset, symbol, place.asMovie), place.align,
                                                              false, place.isModal, place.layer, place.offsetX,
                                                              place.offsetY);
    }

    /// Takes the popup off the screen, destroys it and clears the reference; nothing for a null one.
    template <class T>
    static void remove(std::shared_ptr<T>& popup)
    {
        PopupLayoutManager::close(popup);
    }

    /// The drawing area of the running match, the canvas controller's view, which the notices are aligned in; null,
    /// the whole display, without a match.
    static CanvasView* drawingArea();
    /// The container of the running match's tools view, which holds the waiting bar "matchStarted_bar"; null without
    /// a match.
    static vantorix::UIContainer* toolBar();
    static void playSound(const std::string& name);
    /// Flies the popup into a hint slot over half a second, shrinking and fading to a quarter on the way.
    static void flyIntoSlot(const View& popup, runtime::Point target, std::function<void()> landed);
    /// Lets the pointer through the view to the canvas below it.
    static void passPointerThrough(const View& view);
};

} // namespace game
