// What the window shows of a game, drawn from the events of its turns as they are played: the board, the preview and the score.
#include "BoardView.h"

#include "BoardGeometry.h"
#include "LCDLabel.h"
#include "PaintBox.h"

#include <utility>

namespace {

int BoardSide(int n)
{
    return n * CellPitch + 1;
}

}  // namespace

TBoardView::TBoardView(TParts parts) : Parts(std::move(parts))
{
}

void TBoardView::operator()(const TBoardResized& e)
{
    Cols = e.N;
    const int side = BoardSide(e.N);
    Parts.Bitmaps.ResizeBoard(side);
    Parts.Resize(side);
    // Shown at once: the same level chosen again keeps the board's size, so nothing else repaints it.
    ClearBoardImage();
    CopyBoardToScreen();
}

void TBoardView::operator()(const TGameReset&)
{
    ShowScore(0);
}

void TBoardView::operator()(const TGameStarted&)
{
    ClearBoardImage();
}

void TBoardView::operator()(const TNextColoursChanged& e)
{
    // The preview shows them at the next status refresh.
    NextColours = e.Colours;
}

void TBoardView::operator()(const TCellPressed& e)
{
    ToggleCellFrame(e.Cell);
}

void TBoardView::operator()(const TPressWithdrawn& e)
{
    ToggleCellFrame(e.Cell);
}

void TBoardView::operator()(const TPressRefused&)
{
    // Heard, not seen: the refusal is a sound.
}

void TBoardView::operator()(const TBallSelected& e)
{
    // The frame drawn at the press stays: it is now the selection frame.
    if (e.Previous >= 0)
        ToggleCellFrame(e.Previous);
}

void TBoardView::operator()(const TMoveStarted& e)
{
    // The press frame of the destination goes, then the selection frame.
    ToggleCellFrame(e.To);
    ToggleCellFrame(e.From);
}

void TBoardView::operator()(const TBallStepped& e)
{
    EraseCell(e.From);
    DrawBall(e.To, e.Colour);
}

void TBoardView::operator()(const TRunCleared& e)
{
    for (const std::int32_t cell : e.Cells)
        EraseCell(cell);
    RefreshStatus(e.Score);
}

void TBoardView::operator()(const TBallDealt& e)
{
    DrawBall(e.Cell, e.Colour);
}

void TBoardView::operator()(const TTurnEnded& e)
{
    RefreshStatus(e.Score);
}

void TBoardView::operator()(const TGameOver&)
{
    // The turn's end has shown the full board already.
}

void TBoardView::CopyBoardToScreen()
{
    // Only the changed cells are painted: a step of a moving ball is two cells, not the whole board.
    if (!BoardChanged.isEmpty())
        Parts.Grid->repaint(std::exchange(BoardChanged, QRegion()));
}

void TBoardView::CellChanged(std::int32_t cell)
{
    // Frame ring and ball: everything inside the grid lines.
    const TCellPos p = Place(cell);
    BoardImageChanged(QRect(p.x * CellPitch + 1, p.y * CellPitch + 1, CellPitch - 1, CellPitch - 1));
}

void TBoardView::CopyPreviewToScreen()
{
    Parts.Preview->repaint();
}

void TBoardView::ClearBoardImage()
{
    Parts.Bitmaps.ClearBoardImage(Cols);
    Shown.assign(std::size_t(Cols * Cols), -1);
    BoardImageChanged(QRect(0, 0, BoardSide(Cols), BoardSide(Cols)));
}

void TBoardView::DrawBall(std::int32_t cell, TCellValue colour)
{
    Parts.Bitmaps.DrawBall(Place(cell), colour);
    Shown[std::size_t(cell)] = colour;
    CellChanged(cell);
    CopyBoardToScreen();
}

void TBoardView::EraseCell(std::int32_t cell)
{
    // Shown with the next copy, as a run's balls stay in sight until it is told gone.
    Parts.Bitmaps.EraseCell(Place(cell));
    Shown[std::size_t(cell)] = -1;
    CellChanged(cell);
}

void TBoardView::ToggleCellFrame(std::int32_t cell)
{
    Parts.Bitmaps.ToggleCellFrame(Place(cell), Shown[std::size_t(cell)]);
    CellChanged(cell);
    CopyBoardToScreen();
}

void TBoardView::ShowScore(std::int32_t score)
{
    Parts.Score->SetCaption(QString::number(score));
    Parts.Announce(Parts.Score);
}

void TBoardView::RefreshStatus(std::int32_t score)
{
    ShowScore(score);
    // A slot drawn again in the colour it shows last comes out the same, so it is left as it is.
    for (int slot = 0; slot < 3; ++slot) {
        if (Parts.Bitmaps.PreviewColour(slot) == NextColours[std::size_t(slot)])
            continue;
        Parts.Bitmaps.DrawPreviewBall(NextColours[std::size_t(slot)], slot);
        CopyPreviewToScreen();
    }
    Parts.Announce(Parts.Preview);
    CopyBoardToScreen();
}
