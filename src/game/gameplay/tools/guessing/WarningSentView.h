#pragma once

#include "game/layout/Popup.h"

namespace game {

/// Tells a guesser that the report of the drawing went out; its button lets it go.
class WarningSentView : public Popup {
public:
    static constexpr std::string_view CONTINUEEVENT = "continueevent";

    using View::initialize;
    void initialize(std::shared_ptr<runtime::Container> container) override;
    void destroy() override;

private:
    void onContinue() { dispatch(CONTINUEEVENT); }
};

} // namespace game
