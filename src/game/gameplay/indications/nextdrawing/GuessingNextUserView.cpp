/*
 * Fills the advice popup with a line about the last word followed by who draws next. The caller
 * passes the first line with its own line break, or empty, so the setters simply join the two
 * texts.
 */
#include "game/gameplay/indications/nextdrawing/GuessingNextUserView.h"

#include "game/gameplay/indications/Notices.h"
#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

void GuessingNextUserView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    m_label = widget.child<vantorix::UILabel>("guessNextLabel");
    m_imageHolder = widget.child<vantorix::UIImageHolder>("userImageHolder");
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->play();
}

void GuessingNextUserView::destroy()
{
    m_label = nullptr;
    m_imageHolder = nullptr;
    Popup::destroy();
}

void GuessingNextUserView::setDrawingNext(const std::string& lastWordLine)
{
    m_label->setText(lastWordLine + "YOU ARE DRAWING NEXT");
}

void GuessingNextUserView::setGuessingNext(const std::string& lastWordLine, const std::string& drawerName)
{
    const std::string capitals = runtime::toUpper(drawerName);
    m_label->setText(lastWordLine + capitals + " is drawing next.");
    // The name starts where the first line ends: after "Nobody guessed word\n", which has 20
    // characters, "ANN" takes the range 20 to 23.
    const int nameAt = runtime::characterCount(lastWordLine);
    m_label->setShortenedFirst(nameAt, nameAt + runtime::characterCount(capitals));
    auto format = m_label->defaultTextFormat();
    format.color = TEXT_COLOR;
    // The whole text gets its colour first; done after the name, this would paint over the name's
    // colour.
    m_label->setTextFormat(format);
    if (const int length = runtime::characterCount(capitals); length > 0) {
        const int from = runtime::characterCount(lastWordLine);
        format.color = NAME_COLOR;
        m_label->setTextFormat(format, from, from + length);
    }
}

void GuessingNextUserView::setPictureUrl(const std::string& url)
{
    // An empty address loads nothing.
    if (!url.empty())
        m_imageHolder->loadImageFromURL(nullptr, url, true);
}

} // namespace game
