#pragma once

#include "game/util/GridViewDataProvider.h"
#include "vantorix/ui/display/components/DisplayUIContainer.h"

namespace game {

/// Lays the cells of its provider out in rows and columns, each placed by its own size.
class GridView : public vantorix::DisplayUIContainer {
public:
    GridView();

    /// Builds the grid anew from the provider, which the owner sets first.
    void redraw() override;

    GridViewDataProvider* dataProvider() const { return m_dataProvider.get(); }
    /// Does not redraw. The provider is an `Object`, which the grid watches without owning.
    void setDataProvider(GridViewDataProvider* provider);

private:
    runtime::Weak<GridViewDataProvider> m_dataProvider;
};

} // namespace game
