#pragma once

#include "game/gameplay/words/Word.h"
#include "game/mvc/RoomBaseController.h"

#include <vector>

namespace vantorix {
class ContentAsset;
}

namespace game {

class GameplayControllerDelegate;
class WordsView;

/// Offers the drawer the three words of a turn, sends the one chosen and keeps it for the screens that show it.
class WordsController : public RoomBaseController {
public:
    GameplayControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(GameplayControllerDelegate* delegate) { m_delegate = delegate; }

    /// The panel opens over `anchor`, the drawing area's view.
    void initialize(std::shared_ptr<vantorix::Room> room, std::shared_ptr<vantorix::ContentAsset> contentAsset,
                    runtime::Object* anchor);
    /// The word at the selected index; empty before the first turn.
    Word selectedWord() const;
    const std::vector<Word>& words() const { return m_words; }
    /// The panel, while one is open.
    const std::shared_ptr<WordsView>& panel() const { return m_panel; }
    void destroy() override;

private:
    void onDraw(const vantorix::MultiplayerMessage& message);
    void onWordSelect();
    void closePanel();

    std::shared_ptr<vantorix::ContentAsset> m_contentAsset;
    runtime::Weak<runtime::Object> m_anchor;
    std::vector<Word> m_words;
    int m_selectedIndex = 0;
    std::shared_ptr<WordsView> m_panel;
    GameplayControllerDelegate* m_delegate = nullptr;
};

} // namespace game
