// The turn controller: presses and releases on the board's cells become selections and moves.
#include "GameEngine.h"

// A press is remembered if its cell can be clicked, and releasing on that same cell acts on it. A
// ball becomes the selection and gets a fresh distance map; an empty cell receives the selected
// ball. Outcomes join Told in order.
void TGameRules::Press(std::int32_t cell)
{
    if (PressedCell >= 0)
        return;
    if (cell >= 0 && CanClickCell(cell)) {
        PressedCell = cell;
        Told.push_back(TCellPressed{cell});
    }
}

void TGameRules::Release(std::int32_t cell)
{
    if (PressedCell < 0)
        return;
    if (cell == PressedCell)
        CellClicked(cell);
    else
        Told.push_back(TPressWithdrawn{PressedCell});
    PressedCell = NoCell;
}

bool TGameRules::CanClickCell(std::int32_t cell)
{
    if (cell == SelectedCell)
        return false;
    if (Board.Cells[cell] >= 0)
        return true;
    // The map starts at the selected ball; occupied cells, marked -1, have already returned above.
    if (SelectedCell >= 0 && Distance[cell] < Unreachable)
        return true;
    Told.push_back(TPressRefused{cell, SelectedCell >= 0 ? TRefusal::NoPath : TRefusal::NothingSelected});
    return false;
}

void TGameRules::CellClicked(std::int32_t cell)
{
    if (Board.Cells[cell] >= 0) {
        const std::int32_t previous = SelectedCell;
        SelectedCell = cell;
        ComputeDistances(cell);
        Told.push_back(TBallSelected{cell, Board.Cells[cell], previous});
        return;
    }

    // Must precede MoveBall, which resets SelectedCell and empties the cell whose colour is read
    // here.
    Told.push_back(TMoveStarted{SelectedCell, cell, Board.Cells[SelectedCell]});
    MoveBall(cell);
    SelectedCell = NoCell;
    // A move that clears a run skips the deal.
    if (CheckLines(cell) == 0)
        DealBalls(3);
    Told.push_back(TTurnEnded{Board.GameScore});
    if (Board.FreeCells == 0)
        Told.push_back(TGameOver{Board.GameScore});
}
