#pragma once

namespace vantorix {

class UIList;

/// Told which row of a list was clicked.
class UIListDelegate {
public:
    virtual ~UIListDelegate() = default;

    virtual void clikedCellAtIndex(UIList& list, int row) = 0;
};

} // namespace vantorix
