#pragma once

#include "runtime/display/Shape.h"

namespace runtime {

/// A rounded tile with an outline that shows a picture cut to its corners, or its ground while it has none.
class PictureTile : public Shape {
public:
    struct Look {
        Point size;
        double radius = 0;
        /// The outline lies inside the tile.
        double line = 0;
        Rgb ink = 0;
        /// What shows inside the outline while there is no picture.
        Graphics ground;
    };

    explicit PictureTile(const Look& look);

    const Look& look() const { return m_look; }
    /// Null while the tile shows its ground.
    const std::shared_ptr<const Surface>& picture() const { return m_picture; }
    /// The picture covers the tile, its middle kept when its shape is another. Null shows the ground again.
    void setPicture(std::shared_ptr<const Surface> picture);

private:
    void redraw();

    Look m_look;
    std::shared_ptr<const Surface> m_picture;
};

} // namespace runtime
