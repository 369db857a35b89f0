/*
 * Runs the popups that lead a new player through a guess, a doodle, a login choice and a menu
 * hint. Each view finds its named children in initialize, after Popup::initialize has set up the
 * container, and turns clicks into events for its listeners. The guessing step counts misses and
 * moves on by itself after the third; the drawing step waits for its continue button while a timer
 * changes the teacher's words. In the drawing step the canvas width sets the brush sizes, and the
 * selected brush sets the size of the cursor outline. The two steps drop their children in
 * destroy, so their handlers test a pointer first where they may still be called.
 */
#include "game/menus/fue/FirstUserExperienceViews.h"

#include "game/gameplay/display/canvas/Brush.h"
#include "game/gameplay/display/canvas/Canvas.h"
#include "game/gameplay/display/strokes/LineStroke.h"
#include "game/gameplay/display/strokes/Pen/PenStroke.h"
#include "game/gameplay/indications/Notices.h"
#include "runtime/display/Container.h"
#include "vantorix/ServiceResolver.h"
#include "vantorix/ioc/IOCManager.h"
#include "vantorix/ui/UILayerManager.h"
#include "vantorix/ui/UILayers.h"
#include "vantorix/ui/UIManager.h"
#include "vantorix/ui/components/UIButton.h"
#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIMovie.h"
#include "vantorix/ui/components/UIShape.h"
#include "vantorix/ui/components/UITextInput.h"

#include <regex>

namespace game {

using runtime::KeyEvent;
using runtime::PointerEvent;

// The whole text must match, so "  DOG " is accepted while "dogs" and "a dog" are not. The static
// pattern is built once, on the first call.
bool FirstGuessExperienceView::accepts(std::string_view answer)
{
    static const std::regex word(R"(^\s*dog\s*$)", std::regex::icase);
    return std::regex_match(answer.begin(), answer.end(), word);
}

void FirstGuessExperienceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& step = *uiContainer();
    m_input = step.child<vantorix::UITextInput>("textInput");
    m_cloud = step.child<vantorix::UILabel>("dialogCloud_label");
    m_input->setSingleLine(true);
    // The toolkit empties a field as it takes it over.
    m_input->setPlaceholder(PLACEHOLDER);
    m_input->setText(PLACEHOLDER);
    m_input->addListener(KeyEvent::KEY_DOWN, this, &FirstGuessExperienceView::onKeyDown);
    m_input->addListener(PointerEvent::PRESS, this, &FirstGuessExperienceView::dropPlaceholder);
    step.onClick("guessBtn", this, &FirstGuessExperienceView::onGuess);
    step.child<vantorix::UIMovie>("dogAnim")->gotoAndPlay(1);
}

void FirstGuessExperienceView::destroy()
{
    m_input = nullptr;
    m_cloud = nullptr;
    Popup::destroy();
}

// Keys pressed outside the field land here. The placeholder goes before the focus is given, so
// typing starts in an empty field. After destroy m_input is null and the key is ignored.
void FirstGuessExperienceView::handleKeyDown(const KeyEvent&)
{
    if (!m_input)
        return;
    dropPlaceholder();
    m_input->setFocus();
}

void FirstGuessExperienceView::dropPlaceholder()
{
    // The exchange sets m_cleared and returns its former value, so the text is emptied on the
    // first use alone; later presses and keys leave what the player has typed.
    if (m_input && !std::exchange(m_cleared, true))
        m_input->setText("");
}

void FirstGuessExperienceView::onKeyDown(const KeyEvent& event)
{
    if (event.key == runtime::Key::Enter)
        onGuess();
}

void FirstGuessExperienceView::onGuess()
{
    if (!m_input)
        return;
    // The placeholder is no answer.
    const std::string answer = m_cleared ? m_input->text() : std::string();
    // From here on the field's text counts as an answer. A guess made before the field was touched
    // was taken as empty, and so as a miss.
    m_cleared = true;
    m_input->setText("");
    // It sounds as a guess in a match does.
    const bool right = accepts(answer);
    Notices::playSound(right ? "word_guessed" : "word_not_guessed");
    // A right answer short-circuits the count. Wrong ones raise m_misses to 1 and 2, each with its
    // own hint, and the third makes it 3, which ends the step as a right answer would. The return
    // keeps the code below from touching the view after its listeners have reacted to READY.
    if (right || ++m_misses > 2) {
        dispatch(runtime::Event(READY));
        return;
    }
    m_cloud->setText(m_misses == 1 ? FIRST_MISS : SECOND_MISS);
}

// The brushes are made here, so penBrush and eraserBrush give them even before initialize, which
// sets their working sizes.
FirstDrawExperienceView::FirstDrawExperienceView()
    : m_pen(std::make_shared<Brush>(StrokeKind::of<PenStroke>())),
      m_eraser(std::make_shared<Brush>(StrokeKind::of<LineStroke>(), nullptr, std::nullopt, 4, runtime::Blend::Erase))
{
}

FirstDrawExperienceView::~FirstDrawExperienceView() = default;

void FirstDrawExperienceView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    auto& step = *uiContainer();
    const auto placeholder = step.child<vantorix::UIComponent>("canvasPlaceholder");
    const double width = placeholder->width();
    const double height = placeholder->height();
    m_penToggle = step.child<vantorix::UIMovie>("drawBar.penTool_toggle");
    m_eraserToggle = step.child<vantorix::UIMovie>("drawBar.eraserTool_toggle");
    m_cloud = step.child<vantorix::UILabel>("dialogCloud_label");
    // Frame 2 shows a tool as selected and frame 1 as not, the same pairing select uses. The pen
    // starts selected, in step with the canvas brush set below.
    m_penToggle->gotoAndStop(2);
    m_eraserToggle->gotoAndStop(1);
    m_penToggle->addListener(PointerEvent::CLICK, this, &FirstDrawExperienceView::onPen);
    m_eraserToggle->addListener(PointerEvent::CLICK, this, &FirstDrawExperienceView::onEraser);
    step.onClick("continueBtn", this, [this] { dispatch(runtime::Event(READY)); });

    auto* ioc = step.iocManager();
    // A Canvas from the injector is preferred; without an injector, or when it yields none, a
    // plain one is made, so m_canvas is set from here until destroy.
    m_canvas = ioc ? ioc->instantiateObject<Canvas>("Canvas") : nullptr;
    if (!m_canvas)
        m_canvas = std::make_shared<Canvas>();
    m_canvas->setSize(width, height);
    m_canvas->setCurrentBrush(m_pen);
    m_canvas->setEnabled(true);
    // The canvas takes the placeholder's place inside it, so that it springs in with the card: a canvas standing
    // beside it would wait at full size over the growing card and take ink off it.
    const auto area = placeholder->content();
    for (const auto& child : area->children())
        child->setVisible(false);
    area->addChild(m_canvas->content());

    // This is a plain pointer that owns nothing; destroy uses it to remove the move listener and
    // then clears it.
    m_layerManager = vantorix::services().getUIManager()->layerManager().get();
    m_cursor = ioc ? ioc->instantiateObject<vantorix::UIShape>(vantorix::UIShape::INTERFACE) : nullptr;
    if (m_cursor) {
        m_cursor->setColor(CURSOR_COLOR);
        m_cursor->setStrokeSize(1);
        // Hidden until the pointer first moves, so that it never waits in the corner.
        m_cursor->setVisible(false);
        // The cursor follows the pointer, so it must never stand between the pointer and the canvas.
        if (const auto clip = m_cursor->content()) {
            clip->setTakesInput(false);
            clip->setChildrenTakeInput(false);
        }
    }
    if (m_layerManager) {
        if (m_cursor)
            m_layerManager->addComponent(vantorix::UILayers::LAYER_CURSOR, m_cursor.get());
        // The listener sits on the whole display, so the outline also follows the pointer outside
        // the canvas.
        m_layerManager->display().addListener(PointerEvent::MOVE, this, &FirstDrawExperienceView::onPointerMove);
    }
    // The brush size is a fortieth of the canvas width, cut to a whole number: 800 wide gives 20,
    // and 790 gives 19. The eraser is doubled afterwards, to 40 or 38, because setCurrentBrushSize
    // gives both brushes the same size and would undo an earlier doubling.
    setCurrentBrushSize(static_cast<int>(m_canvas->width() / 40));
    m_eraser->setSize(m_eraser->size() * 2);
    m_timer.every(ENCOURAGEMENT_INTERVAL, this, &FirstDrawExperienceView::onTimer);
}

void FirstDrawExperienceView::setCurrentBrushSize(int size)
{
    drawCursor(size);
    m_pen->setSize(size);
    m_eraser->setSize(size);
}

void FirstDrawExperienceView::drawCursor(int size)
{
    if (!m_cursor)
        return;
    m_cursor->setShapeWidth(size);
    m_cursor->setShapeHeight(size);
    m_cursor->strokeEllipse();
}

void FirstDrawExperienceView::onPen()
{
    select(true);
}

void FirstDrawExperienceView::onEraser()
{
    select(false);
}

// Toggles, canvas brush and cursor outline change together here, so they can't disagree. The
// canvas test covers the toggles too, as destroy clears them all together.
void FirstDrawExperienceView::select(bool pen)
{
    if (!m_canvas)
        return;
    m_penToggle->gotoAndStop(pen ? 2 : 1);
    m_eraserToggle->gotoAndStop(pen ? 1 : 2);
    const auto& brush = pen ? m_pen : m_eraser;
    m_canvas->setCurrentBrush(brush);
    drawCursor(static_cast<int>(brush->size()));
}

void FirstDrawExperienceView::onPointerMove(const runtime::Event& event)
{
    if (!m_canvas || !m_canvas->enabled() || !m_cursor || !m_layerManager)
        return;
    const auto& position = static_cast<const PointerEvent&>(event).position;
    const auto pointer = m_layerManager->globalToLocal(position);
    // Half the outline's size is taken off to centre it on the pointer: at size 20 a pointer at
    // 100, 60 puts it at 90, 50.
    m_cursor->setPosition({pointer.x - m_cursor->shapeHeight() / 2.0, pointer.y - m_cursor->shapeWidth() / 2.0});
    m_cursor->setVisible(true);
}

void FirstDrawExperienceView::onTimer()
{
    // With a tick each 20 seconds, the first two change the text and the third, finding the
    // counter at 3, stops the timer.
    if (m_nextEncouragement > 2) {
        m_timer.stop();
        return;
    }
    m_cloud->setText(m_nextEncouragement == 1 ? FIRST_ENCOURAGEMENT : SECOND_ENCOURAGEMENT);
    ++m_nextEncouragement;
}

void FirstDrawExperienceView::destroy()
{
    // The timer stops first, because onTimer uses m_cloud without a null test.
    m_timer.stop();
    if (m_layerManager)
        m_layerManager->display().removeListener(PointerEvent::MOVE, this, &FirstDrawExperienceView::onPointerMove);
    if (m_cursor) {
        m_cursor->removeFromParent();
        m_cursor->destroyComponent();
    }
    if (m_canvas) {
        m_canvas->removeFromParent();
        m_canvas->destroyComponent();
    }
    m_cursor = nullptr;
    m_canvas = nullptr;
    m_layerManager = nullptr;
    m_penToggle = m_eraserToggle = nullptr;
    m_cloud = nullptr;
    Popup::destroy();
}

// Either button leads to one login event; what follows is up to the listeners.
void SelectLoginModeView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("signInBtn", this, &SelectLoginModeView::onSignIn);
    uiContainer()->onClick("notNow_btn", this, &SelectLoginModeView::onNotNow);
}

void MainMenuTutorialView::initialize(std::shared_ptr<runtime::Container> container)
{
    Popup::initialize(std::move(container));
    uiContainer()->onClick("continueBtn", this, &MainMenuTutorialView::onContinue);
}

} // namespace game
