/*
 * Turns a stencil clip into a bitmap and lets a DrawBitmapHandler place it by press and drag on
 * the stage. The handler exists from the moment the empty clip reaches a stage, so arming a
 * placement before then records the stencil's id and size but starts nothing. When the handler
 * reports the end of a drag, the tracer raises its own event, and listeners read the id, size and
 * bitmap from it.
 */
#include "game/gameplay/display/StencilTracer.h"

#include "game/gameplay/display/DrawBitmapHandler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

StencilTracer::StencilTracer()
{
    auto clip = std::make_shared<runtime::Container>();
    clip->setTakesInput(false);
    clip->addListener(runtime::Event::ADDED_TO_STAGE, this, &StencilTracer::onAddedToStage);
    setContent(std::move(clip));
}

StencilTracer::~StencilTracer() = default;

std::shared_ptr<runtime::Bitmap> StencilTracer::stencilBitmap() const
{
    return m_drawBitmapHandler ? m_drawBitmapHandler->bitmap() : nullptr;
}

void StencilTracer::traceStencil(const runtime::Clip& stencil, int stencilID)
{
    m_stencilID = stencilID;
    // Keeps the fractional size, which the picture loses: a clip 100.7 wide is recorded as 100.7
    // but drawn into 100 pixels.
    m_originalSize = {stencil.width(), stencil.height()};
    if (m_drawBitmapHandler)
        m_drawBitmapHandler->execute(toBitmap(stencil));
}

void StencilTracer::cancel()
{
    if (m_drawBitmapHandler)
        m_drawBitmapHandler->cancel();
}

std::shared_ptr<runtime::Surface> StencilTracer::toPicture(const runtime::Clip& stencil)
{
    auto picture = std::make_shared<runtime::Surface>(static_cast<int>(std::trunc(stencil.width())),
                                                      static_cast<int>(std::trunc(stencil.height())));
    picture->draw(stencil);
    return picture;
}

std::shared_ptr<runtime::Bitmap> StencilTracer::toBitmap(const runtime::Clip& stencil)
{
    return std::make_shared<runtime::Bitmap>(toPicture(stencil));
}

void StencilTracer::onAddedToStage()
{
    // Listening once ties the handler to the first stage; a later move to another stage does not
    // make a second handler.
    content()->removeListener(runtime::Event::ADDED_TO_STAGE, this, &StencilTracer::onAddedToStage);
    m_drawBitmapHandler = std::make_shared<DrawBitmapHandler>();
    m_drawBitmapHandler->setCanvas(runtime::share<runtime::Container>(*content()->stage()));
    m_drawBitmapHandler->addListener(DrawBitmapHandler::END_DRAW_BITMAP, this, &StencilTracer::onEndDrawBitmap);
}

void StencilTracer::onEndDrawBitmap()
{
    dispatch(STENCIL_TRACED);
}

} // namespace game
