// What the window shows of a game, drawn from the events of its turns as they are played: the board, the preview and the score.
#pragma once

#include "BoardRenderer.h"
#include "GameEvents.h"

#include <functional>
#include <QRegion>
#include <vector>

class TLCDLabel;
class TPaintBox;

// Each drawing operation draws into the off-screen images, and those that show their change copy it to
// the screen at once, so that every frame of a turn is seen. Everything is drawn from the events and
// from what the view itself shows, never from the game's state, which is already the turn's end.
class TBoardView final : public TEveryEventListener<TBoardView> {
public:
    struct TParts {
        TBoardRenderer& Bitmaps;
        TPaintBox* Grid;
        TPaintBox* Preview;
        TLCDLabel* Score;
        // Lays the window out for a board image of this side.
        std::function<void(int side)> Resize;
        // Tells assistive technology that what the widget shows may have changed.
        std::function<void(QWidget* widget)> Announce;
    };
    explicit TBoardView(TParts parts);

    void operator()(const TBoardResized& e);
    void operator()(const TGameReset& e);
    void operator()(const TGameStarted& e);
    void operator()(const TNextColoursChanged& e);
    void operator()(const TCellPressed& e);
    void operator()(const TPressWithdrawn& e);
    void operator()(const TPressRefused& e);
    void operator()(const TBallSelected& e);
    void operator()(const TMoveStarted& e);
    void operator()(const TBallStepped& e);
    void operator()(const TRunCleared& e);
    void operator()(const TBallDealt& e);
    void operator()(const TTurnEnded& e);
    void operator()(const TGameOver& e);

private:
    // Puts on the screen what changed in the board image since the last copy.
    void CopyBoardToScreen();
    void BoardImageChanged(const QRect& logical) { BoardChanged += logical; }
    void CellChanged(std::int32_t cell);
    void CopyPreviewToScreen();
    // White board with a fresh grid, off screen only.
    void ClearBoardImage();
    // Draws the ball in the cell and shows the board at once.
    void DrawBall(std::int32_t cell, TCellValue colour);
    // Whitens the cell's interior, off screen only.
    void EraseCell(std::int32_t cell);
    // Inverts the cell's red frame (redrawing the ball it shows) and shows the board at once.
    void ToggleCellFrame(std::int32_t cell);
    void ShowScore(std::int32_t score);
    // Score, preview and board on the screen.
    void RefreshStatus(std::int32_t score);
    TCellPos Place(std::int32_t cell) const { return {cell % Cols, cell / Cols}; }

    TParts Parts;
    std::int32_t Cols = 1;
    // The ball each cell shows, -1 none.
    std::vector<TCellValue> Shown;
    // The colours told to come next, which the preview shows at its next refresh.
    TNextColours NextColours{0, 0, 0};
    // The part of the board image not yet on the screen, in logical pixels.
    QRegion BoardChanged;
};
