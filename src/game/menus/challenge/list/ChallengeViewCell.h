#pragma once

#include "vantorix/ui/components/UIContainer.h"

namespace game {

class ChallengeDataEntry;

/// A row of the challenge list, filled from one entry.
class ChallengeViewCell : public virtual vantorix::UIContainer {
public:
    static constexpr std::string_view INTERFACE = "ChallengeViewCell";

    virtual void setData(const ChallengeDataEntry& entry) = 0;
};

} // namespace game
