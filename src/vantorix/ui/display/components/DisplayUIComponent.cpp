/*
 * Forwards the widget's geometry, look, input and focus calls to a clip, and answers with neutral
 * values when there is none: zero position and size, scale and alpha of 1, hidden and disabled.
 * setContent stores the clip, initComponent then subscribes the pointer relays and looks for the
 * guide child, and destroyComponent removes the relays and lets go of both nodes. Move events are
 * relayed only while the widget itself has a listener for them.
 */
#include "vantorix/ui/display/components/DisplayUIComponent.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/display/components/effects/FadeInDisplayUIEffect.h"
#include "vantorix/ui/display/components/effects/FadeOutDisplayUIEffect.h"

#include <cmath>

namespace vantorix {

using runtime::PointerEvent;

namespace {

// A direct child of this name, when present, is measured in place of the whole clip.
constexpr auto GUIDE = "guide_window";

} // namespace

DisplayUIComponent::DisplayUIComponent() = default;
DisplayUIComponent::~DisplayUIComponent() = default;

UILayerManager* DisplayUIComponent::layerManager() const
{
    return m_layerManager.get();
}

void DisplayUIComponent::setLayerManager(UILayerManager* layerManager)
{
    m_layerManager = layerManager;
}

runtime::Point DisplayUIComponent::position() const
{
    return m_content ? m_content->position() : runtime::Point{};
}

void DisplayUIComponent::setPosition(runtime::Point position)
{
    if (m_content)
        m_content->setPosition(position);
}

double DisplayUIComponent::x() const
{
    return position().x;
}

double DisplayUIComponent::y() const
{
    return position().y;
}

void DisplayUIComponent::setX(double x)
{
    setPosition({x, y()});
}

void DisplayUIComponent::setY(double y)
{
    setPosition({x(), y});
}

double DisplayUIComponent::width() const
{
    return m_content ? m_content->width() : 0;
}

double DisplayUIComponent::height() const
{
    return m_content ? m_content->height() : 0;
}

void DisplayUIComponent::setSize(double width, double height)
{
    if (!m_content)
        return;
    m_content->setWidth(width);
    m_content->setHeight(height);
}

double DisplayUIComponent::scaleX() const
{
    return m_content ? m_content->scaleX() : 1;
}

double DisplayUIComponent::scaleY() const
{
    return m_content ? m_content->scaleY() : 1;
}

void DisplayUIComponent::setScaleX(double factor)
{
    setScale(factor, scaleY());
}

void DisplayUIComponent::setScaleY(double factor)
{
    setScale(scaleX(), factor);
}

void DisplayUIComponent::setScale(double scaleX, double scaleY)
{
    // NaN marks a missing second factor: setScale(2) scales by 2 both ways, setScale(2, 1) only in
    // width.
    if (m_content)
        m_content->setScale(scaleX, std::isnan(scaleY) ? scaleX : scaleY);
}

// Callers must check m_content first, because it is dereferenced when there is no guide.
const runtime::Node& DisplayUIComponent::measured() const
{
    return m_boundingBox ? *m_boundingBox : *m_content;
}

std::shared_ptr<runtime::Node> DisplayUIComponent::childNode(std::string_view name) const
{
    return m_content ? m_content->childNamed(name) : nullptr;
}

runtime::Rect DisplayUIComponent::getRect(const UIComponent* target) const
{
    if (!m_content)
        return {};
    // With a guide and no target, the guide is measured in this widget's own coordinates. A target
    // that has no clip gives the clip's plain bounds, even when there is a guide.
    if (m_boundingBox && !target)
        target = this;
    const auto space = target ? target->content() : nullptr;
    return space ? measured().boundsIn(*space) : m_content->bounds();
}

bool DisplayUIComponent::visible() const
{
    return m_content && m_content->visible();
}

void DisplayUIComponent::setVisible(bool visible)
{
    if (m_content)
        m_content->setVisible(visible);
}

double DisplayUIComponent::alpha() const
{
    return m_content ? m_content->alpha() : 1;
}

void DisplayUIComponent::setAlpha(double alpha)
{
    if (m_content)
        m_content->setAlpha(alpha);
}

double DisplayUIComponent::rotation() const
{
    return m_content ? m_content->rotation() : 0;
}

void DisplayUIComponent::setRotation(double degrees)
{
    if (m_content)
        m_content->setRotation(degrees);
}

void DisplayUIComponent::fadeIn(int frames)
{
    startEffect(std::make_shared<FadeInDisplayUIEffect>(), frames);
}

void DisplayUIComponent::fadeOut(int frames)
{
    startEffect(std::make_shared<FadeOutDisplayUIEffect>(), frames);
}

void DisplayUIComponent::startEffect(std::shared_ptr<DisplayUIEffect> effect, int frames)
{
    // Finished effects stay in the list until the next one starts or the component is destroyed.
    std::erase_if(m_effects, [](const auto& running) { return running->finished(); });
    effect->setDisplayUIComponent(this);
    effect->setFramesDuration(frames);
    // The effect gets its widget and duration before init, so that init can use both.
    effect->init();
    m_effects.push_back(std::move(effect));
}

void DisplayUIComponent::initComponent()
{
    if (!m_content)
        return;
    relayPointer();
    // The guide is only measured, so it is hidden; a clip without one resets the pointer to null.
    m_boundingBox = m_content->childNamed(GUIDE);
    if (m_boundingBox)
        m_boundingBox->setVisible(false);
}

// Needs a clip. Press, release, over, out and click pass through the virtual hooks that subclasses
// override, while the two roll events are dispatched directly. MOVE is missing here because
// onListenersChanged adds it on demand.
void DisplayUIComponent::relayPointer()
{
    m_content->addListener(PointerEvent::PRESS, this, &DisplayUIComponent::onPress);
    m_content->addListener(PointerEvent::RELEASE, this, &DisplayUIComponent::onRelease);
    m_content->addListener(PointerEvent::OUT, this, &DisplayUIComponent::onOut);
    m_content->addListener(PointerEvent::OVER, this, &DisplayUIComponent::onOver);
    m_content->addListener(PointerEvent::ROLL_OVER, this, &DisplayUIComponent::onRoll);
    m_content->addListener(PointerEvent::ROLL_OUT, this, &DisplayUIComponent::onRoll);
    m_content->addListener(PointerEvent::CLICK, this, &DisplayUIComponent::onClickRelay);
}

void DisplayUIComponent::destroyComponent()
{
    // Effects hold this widget, so they go first, while the clip is still there.
    m_effects.clear();
    if (!m_content)
        return;
    if (auto* timeline = clip())
        timeline->stop();
    m_content->removeListeners(this);
    // removeListeners took the move relay away too. Were the flag left true, onListenersChanged
    // would see no change on a new clip and skip the subscription.
    m_relaysMoves = false;
    m_content = nullptr;
    m_boundingBox = nullptr;
}

void DisplayUIComponent::onListenersChanged(std::string_view type)
{
    UIComponent::onListenersChanged(type);
    if (type != PointerEvent::MOVE || !m_content)
        return;
    const bool wanted = hasListener(PointerEvent::MOVE);
    // Keeps one subscription however many listeners there are: the first turns the flag on, a
    // second changes nothing, and removing the last turns it off.
    if (wanted == m_relaysMoves)
        return;
    m_relaysMoves = wanted;
    if (wanted)
        m_content->addListener(PointerEvent::MOVE, this, &DisplayUIComponent::onMove);
    else
        m_content->removeListener(PointerEvent::MOVE, this, &DisplayUIComponent::onMove);
}

runtime::Point DisplayUIComponent::globalPosition() const
{
    if (!m_content)
        return {};
    // The clip's origin goes to global coordinates and then into those of the layer manager;
    // without a manager it stays global.
    const auto global = m_content->localToGlobal({0, 0});
    const auto* layers = layerManager();
    return layers ? layers->globalToLocal(global) : global;
}

runtime::Rect DisplayUIComponent::globalRectangle() const
{
    if (!m_content)
        return {};
    auto* layers = m_layerManager.get();
    return layers ? measured().boundsIn(layers->display()) : measured().bounds();
}

bool DisplayUIComponent::enabled() const
{
    // The clip holds this state, so a widget without a clip counts as disabled.
    return m_content && m_content->takesInput();
}

void DisplayUIComponent::setEnabled(bool enabled)
{
    if (!m_content)
        return;
    m_content->setTakesInput(enabled);
    // Children take input only when the widget is enabled and not in button mode; an enabled
    // button keeps them off.
    m_content->setChildrenTakeInput(enabled && !m_buttonMode);
}

void DisplayUIComponent::setContent(std::shared_ptr<runtime::Object> content)
{
    // An object that is no container leaves the widget without a clip. The relays and the guide
    // are set up only by the initComponent that follows.
    m_content = std::dynamic_pointer_cast<runtime::Container>(std::move(content));
}

void DisplayUIComponent::setButtonMode(bool buttonMode)
{
    m_buttonMode = buttonMode;
    // Leaving button mode on a disabled widget must not give its children input, hence the check
    // of enabled().
    if (m_content)
        m_content->setChildrenTakeInput(enabled() && !buttonMode);
}

bool DisplayUIComponent::useHandCursor() const
{
    return m_content && m_content->handCursor();
}

void DisplayUIComponent::setUseHandCursor(bool useHandCursor)
{
    if (m_content)
        m_content->setHandCursor(useHandCursor);
    // Runs even without a clip, so the mode is remembered for a later setEnabled.
    setButtonMode(useHandCursor);
}

void DisplayUIComponent::removeFromParent()
{
    if (m_content)
        m_content->removeFromParent();
}

void DisplayUIComponent::setFocus()
{
    // Does nothing while the clip is not on a stage.
    if (auto* stage = m_content ? m_content->stage() : nullptr)
        stage->setFocus(m_content.get());
}

bool DisplayUIComponent::hasFocus() const
{
    auto* stage = m_content ? m_content->stage() : nullptr;
    return stage && stage->focus() == m_content.get();
}

runtime::Clip* DisplayUIComponent::clip() const
{
    return dynamic_cast<runtime::Clip*>(m_content.get());
}

void DisplayUIComponent::showFrame(std::string_view label) const
{
    if (auto* timeline = clip(); timeline && timeline->hasLabel(label))
        timeline->gotoAndStop(label);
}

} // namespace vantorix
