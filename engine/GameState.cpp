// Board state and geometry: sizing the board for a level and emptying it for a new game.
#include "GameEngine.h"

void TGameEngine::SetBoardSize(std::int32_t n)
{
    Cols = n;
    Rows = n;
    CellCount = Cols * Rows;
    BoardPixels = Cols * CellPitch;
    // A board of another size starts empty, so the reset below tells no cell of it emptied; Distance
    // stays stale until the next selection.
    if (Board.Cells.size() != static_cast<std::size_t>(CellCount))
        Board.Cells.assign(static_cast<std::size_t>(CellCount), -1);
    Distance.resize(CellCount);
    for (const TLevel& level : Levels)
        if (level.BoardSize == n)
            LineLength = level.LineLength;
    ResetGame();
    Hooks.BoardResized(n);
}

void TGameEngine::ResetGame()
{
    std::vector<std::int32_t> emptied;
    for (std::int32_t index = 0; index < CellCount; ++index) {
        if (Board.Cells[index] >= 0)
            emptied.push_back(index);
        SetCell(index, -1);
    }
    SelectedCell = NoCell;
    PressedCell = NoCell;
    Board.FreeCells = CellCount;
    Board.GameScore = 0;
    Hooks.GameReset(emptied);
}
