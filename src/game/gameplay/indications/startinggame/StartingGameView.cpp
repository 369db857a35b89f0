/*
 * Fills a popup with the next drawer's name and picture and a countdown in seconds, through child
 * widgets that initialize looks up once and destroy lets go. The setters write straight through
 * those pointers, so they may be called only between the two. The kept whole seconds are the one
 * state behind the counter label: setTime and subtractSecond change them and then redraw through
 * showClock.
 */
#include "game/gameplay/indications/startinggame/StartingGameView.h"

#include "game/gameplay/indications/Notices.h"
#include "runtime/core/Strings.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

#include <algorithm>
#include <cmath>

namespace game {

void StartingGameView::initialize(std::shared_ptr<runtime::Container> container)
{
    View::initialize(std::move(container));
    auto& widget = *uiContainer();
    m_drawNextLabel = widget.child<vantorix::UILabel>("drawNext_label");
    m_notDrawLabel = widget.child<vantorix::UILabel>("notDraw_label");
    m_startCounterLabel = widget.child<vantorix::UILabel>("startCounter_label");
    m_imageHolder = widget.child<vantorix::UIImageHolder>("imageHolder");
    // Must be taken before setPictureUrl loads anything into the holder, or an empty address would
    // bring back the wrong picture.
    m_placeholder = m_imageHolder->bitmapData();
    m_notDrawLabel->setText("");
    Notices::playSound("powerup_reveal");
    if (auto* movie = dynamic_cast<vantorix::UIMovie*>(&widget))
        movie->play();
}

void StartingGameView::destroy()
{
    m_drawNextLabel = m_notDrawLabel = m_startCounterLabel = nullptr;
    m_imageHolder = nullptr;
    m_placeholder = nullptr;
    Popup::destroy();
}

void StartingGameView::setNextToDrawName(const std::string& name)
{
    m_drawNextLabel->setText(name + " is next to draw");
    // The range covers the name alone and is counted in characters, as a UTF-8 name can have more
    // bytes than characters.
    m_drawNextLabel->setShortenedFirst(0, runtime::characterCount(name));
}

void StartingGameView::setPictureUrl(const std::string& url)
{
    // A player without a picture gets the symbol's own, not the one that a reused form showed before.
    if (url.empty())
        m_imageHolder->copyBitmapData(m_placeholder);
    else
        m_imageHolder->loadImageFromURL(nullptr, url, true);
}

double StartingGameView::time() const
{
    // A negative value is kept and displayed but reads as 0 here: after setTime(-3.7) the label
    // says -3 and time() gives 0.
    return std::max(m_clockValue, 0);
}

void StartingGameView::setTime(double seconds)
{
    // Whatever the server sends, the kept value stays a 32-bit whole number.
    const double whole = std::trunc(std::isfinite(seconds) ? seconds : 0);
    // The clamp comes before the cast, since casting a double from beyond the 32-bit range is
    // undefined: 1e12 becomes 2147483647.
    m_clockValue = static_cast<std::int32_t>(std::clamp<double>(whole, INT32_MIN, INT32_MAX));
    showClock();
}

void StartingGameView::subtractSecond()
{
    // The count rests at 1: 3 goes to 2, then to 1, and stays there.
    if (m_clockValue > 1)
        --m_clockValue;
    showClock();
}

void StartingGameView::showClock()
{
    m_startCounterLabel->setText(std::to_string(m_clockValue));
}

} // namespace game
