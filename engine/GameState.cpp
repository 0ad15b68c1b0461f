// Board state and geometry: sizing the board for a level and emptying it for a new game.
#include "GameEngine.h"

void TGameEngine::SetBoardSize(std::int32_t n)
{
    Cols = n;
    Rows = n;
    CellCount = Cols * Rows;
    BoardPixels = Cols * CellPitch;
    // The window, the paint box and the bitmap follow the new size before anything is drawn.
    Hooks.BoardResized(n);
    // Every cell is rewritten by ResetGame; Distance stays stale until the next selection.
    Board.Cells.resize(CellCount);
    Distance.resize(CellCount);
    for (const TLevel& level : Levels)
        if (level.BoardSize == n)
            LineLength = level.LineLength;
    ResetGame();
    Hooks.ClearBoardImage();
}

void TGameEngine::ResetGame()
{
    for (std::int32_t index = 0; index < CellCount; ++index)
        SetCell(index, -1);
    SelectedCell = NoCell;
    PressedCell = NoCell;
    Board.FreeCells = CellCount;
    Board.GameScore = 0;
    Hooks.ShowScore();
}
