/*
 * Shows one player in a row by filling labels and choosing frames of two movies, the state icon
 * and the background. A new cell is plain and hidden. setGuessed just stores a flag that
 * setDrawing reads, so it must be called first.
 */
#include "game/gameplay/players/PlayerCellView.h"

#include "vantorix/ui/components/UIContainer.h"
#include "vantorix/ui/components/UIImageHolder.h"
#include "vantorix/ui/components/UILabel.h"
#include "vantorix/ui/components/UIMovie.h"

namespace game {

namespace {

// The two movies number their frames differently: guessed is icon 1 with background 3, plain is
// icon 3 with background 1, and drawing is 2 in both.
constexpr int GUESSED_FRAME = 1;
constexpr int DRAWING_FRAME = 2;
constexpr int PLAIN_MARK = 3;
constexpr int PLAIN_BACKGROUND = 1;
constexpr int GUESSED_BACKGROUND = 3;

} // namespace

PlayerCellView::PlayerCellView(std::shared_ptr<vantorix::UIContainer> container)
{
    View::initialize(container);
    m_picture = container->child<vantorix::UIImageHolder>("userImageHolder");
    m_name = container->child<vantorix::UILabel>("userName_label");
    m_points = container->child<vantorix::UILabel>("points_label");
    m_state = container->child<vantorix::UIMovie>("instances");
    m_background = container->child<vantorix::UIMovie>("friendBg");
    m_state->gotoAndStop(PLAIN_MARK);
    m_background->gotoAndStop(PLAIN_BACKGROUND);
    setVisible(false);
}

void PlayerCellView::setName(const std::string& name)
{
    m_name->setText(name);
}

void PlayerCellView::setScore(int score)
{
    // A score of 0 still reads "0 pts"; -1 alone clears the label.
    m_points->setText(score == -1 ? std::string() : std::to_string(score) + " pts");
}

void PlayerCellView::setDrawing(bool drawing)
{
    // Drawing wins over guessed, so a drawer never shows the guessed frames.
    if (drawing) {
        m_state->gotoAndStop(DRAWING_FRAME);
        m_background->gotoAndStop(DRAWING_FRAME);
    } else if (m_guessed) {
        m_state->gotoAndStop(GUESSED_FRAME);
        m_background->gotoAndStop(GUESSED_BACKGROUND);
    } else {
        m_state->gotoAndStop(PLAIN_MARK);
        m_background->gotoAndStop(PLAIN_BACKGROUND);
    }
}

void PlayerCellView::setImageURL(const std::string& url)
{
    m_imageUrl = url;
    if (!url.empty())
        m_picture->loadImageFromURL(nullptr, url, true);
}

} // namespace game
