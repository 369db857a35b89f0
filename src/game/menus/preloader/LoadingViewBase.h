#pragma once

#include "vantorix/Callbacks.h"

#include "runtime/core/Object.h"

#include <optional>
#include <string>

namespace runtime {
class Clip;
class Container;
} // namespace runtime

namespace vantorix {
class UIButton;
}

namespace game {

/// The picture over everything while the game starts, logs in, reconnects or joins a match: a message, a progress
/// bar and a time-out panel that offers to reload or to wait.
class LoadingViewBase : public runtime::Object {
public:
    ~LoadingViewBase() override;

    /// Null before `init`.
    static LoadingViewBase* i();
    /// Makes the view the one that every part reaches, shown in the parent when displayed.
    static void init(std::shared_ptr<LoadingViewBase> view, std::shared_ptr<runtime::Container> parent);
    /// Drops the view, as between tests.
    static void reset();

    /// Without a message, the one shown before stays.
    virtual void display(const std::optional<std::string>& /*message*/ = std::nullopt) {}
    virtual void hide() {}
    /// From 0 to 1.
    virtual void setProgress(double /*fraction*/) {}
    /// The reload button runs the handler once; the latest handler given is the one kept.
    void showConnectionTimeOut(vantorix::DoneCallback reloadHandler);
    void hideConnectionTimeOut();

    bool connectionTimeOutShown() const;

protected:
    std::shared_ptr<runtime::Container> m_parent;
    std::shared_ptr<runtime::Clip> m_loadingMC;

private:
    static std::shared_ptr<LoadingViewBase> m_instance;

    void onReload();
    void onWait();
    std::shared_ptr<runtime::Container> panel() const;

    vantorix::DoneCallback m_reloadHandler;
    std::shared_ptr<vantorix::UIButton> m_reloadButton;
    std::shared_ptr<vantorix::UIButton> m_waitButton;
};

} // namespace game
