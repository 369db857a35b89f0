#pragma once

#include "runtime/display/Container.h"

namespace game {

/// A corner handle of the transform rectangle: held by its outer disc it turns the shape, by its inner disc it
/// resizes it.
class VertexControlPoint : public runtime::Container {
public:
    static constexpr std::string_view MOVE_CONTROL_POINT = "movecontrolpoint";
    static constexpr std::string_view ROTATE_CONTROL_POINT = "rotatecontrolpoint";
    /// Frames per event while held.
    static constexpr int PERIOD = 1;

    VertexControlPoint();
    ~VertexControlPoint() override;

    VertexControlPoint* horizontalNeighbor = nullptr;
    VertexControlPoint* verticalNeighbor = nullptr;
    VertexControlPoint* next = nullptr;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

private:
    void onInnerPress();
    void onPress(runtime::Event& event);
    void onFrame();
    void onRelease();
    void listenToStage(bool listen);

    std::shared_ptr<runtime::Container> m_inner;
    runtime::Weak<runtime::Stage> m_stage;
    int m_frames = 0;
    bool m_move = false;
};

} // namespace game
