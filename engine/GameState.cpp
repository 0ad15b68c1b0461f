// Board state and geometry: a level's board, sized for it, and emptying it for a new game.
#include "GameEngine.h"

void TGameRules::SetLevel(std::int32_t level, const TLevel& row)
{
    // The level is the new one before anything is told of its board.
    Level = level;
    LineLength = row.LineLength;
    SetBoardSize(row.BoardSize);
}

void TGameRules::SetBoardSize(std::int32_t n)
{
    Cols = n;
    Rows = n;
    CellCount = Cols * Rows;
    // A board of another size starts empty, so the reset below tells no cell of it emptied; Distance
    // stays stale until the next selection.
    if (Board.Cells.size() != static_cast<std::size_t>(CellCount))
        Board.Cells.assign(static_cast<std::size_t>(CellCount), -1);
    Distance.resize(CellCount);
    ResetGame();
    Told.push_back(TBoardResized{n});
}

void TGameRules::ResetGame()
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
    Told.push_back(TGameReset{std::move(emptied)});
}
