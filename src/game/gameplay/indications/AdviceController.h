#pragma once

#include "game/gameplay/indications/IndicationsDelegate.h"
#include "game/mvc/RoomBaseController.h"

namespace vantorix {
class ContentAsset;
}

namespace game {

/// An advice of the match at the top right of the drawing area. The match binds it like every notice, but no message
/// opens it.
class AdviceController : public RoomBaseController {
public:
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> asset);
    void destroy() override;
    IndicationsDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(IndicationsDelegate* delegate) { m_delegate = delegate; }

private:
    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<IndicationsDelegate> m_delegate;
};

} // namespace game
