/*
 * Stretches the left panel for the full screen and puts it back. initialize and setChatView record
 * the drawn places and sizes, setSize overwrites the live ones, and toInitialLayout restores from
 * the record, so both recordings must come before the first setSize.
 */
#include "game/gameplay/LeftView.h"

#include "game/gameplay/chat/ChatView.h"
#include "game/gameplay/players/PlayersView.h"
#include "runtime/display/Container.h"

namespace game {

namespace {

/// A height in the stage's units, in the units of the node's own parent.
double inParent(const runtime::Node& node, double height)
{
    // Only the vertical scale of the inverse is used. Under a parent with a global scale of 0.5, d
    // is 2 and a height of 300 becomes 600; without a parent or an inverse the height stays as it
    // is.
    const auto* parent = node.parent();
    const auto inverse = parent ? parent->globalMatrix().inverted() : std::nullopt;
    return inverse ? height * inverse->d : height;
}

} // namespace

void LeftView::initialize(std::shared_ptr<runtime::Container> screen)
{
    View::initialize(screen ? std::dynamic_pointer_cast<runtime::Container>(screen->childNamed("leftTable")) : nullptr);
    m_background = childByPath("leftPanelNineSliceBitmap");
    if (m_background) {
        m_backgroundPosition = m_background->position();
        m_backgroundSize = {m_background->width(), m_background->height()};
    }
}

void LeftView::destroy()
{
    // The two views are only pointed to, so they are forgotten here, not destroyed.
    m_background = nullptr;
    m_chatView = nullptr;
    m_friendView = nullptr;
    View::destroy();
}

void LeftView::setChatView(ChatView* chatView)
{
    m_chatView = chatView;
    if (const auto& chat = chatView ? chatView->display() : nullptr) {
        m_chatPosition = chat->position();
        m_chatSize = {chat->width(), chat->height()};
    }
}

void LeftView::setSize(int width, int height)
{
    if (m_background) {
        m_background->setWidth(width);
        m_background->setHeight(inParent(*m_background, height));
    }
    if (m_chatView) {
        // With a height of 700 and a players list 200 high, the chat gets 700 - 200 - 60 = 440.
        const double players = m_friendView ? m_friendView->height() : 0;
        m_chatView->setSize(width, static_cast<int>(height - players - 60));
    }
}

void LeftView::toInitialLayout()
{
    if (m_background) {
        m_background->setPosition(m_backgroundPosition);
        m_background->setWidth(m_backgroundSize.x);
        m_background->setHeight(m_backgroundSize.y);
    }
    // Only the place is restored here; the rest is left to the chat view.
    if (const auto& chat = m_chatView ? m_chatView->display() : nullptr) {
        chat->setPosition(m_chatPosition);
        m_chatView->toInitialLayout();
    }
}

void LeftView::setPosicion(int x, int y)
{
    if (const auto& panel = display())
        panel->setPosition({static_cast<double>(x), static_cast<double>(y)});
}

runtime::Point LeftView::size() const
{
    const auto& panel = display();
    return panel ? runtime::Point{panel->width(), panel->height()} : runtime::Point{};
}

} // namespace game
