#pragma once

namespace game {

class FriendsView;

/// Tells the friends bar how many rows it has.
class FriendsViewDelegate {
public:
    virtual ~FriendsViewDelegate() = default;

    virtual int numberOfRows(FriendsView& view) = 0;
};

} // namespace game
