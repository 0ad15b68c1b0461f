// The turn controller: presses and releases on the board become selections and moves.
#include "GameEngine.h"

std::int32_t TGameEngine::CellAt(std::int32_t x, std::int32_t y) const
{
    // The closing grid line at BoardPixels belongs to no cell.
    if (x < 0 || y < 0 || x >= BoardPixels || y >= BoardPixels)
        return NoCell;
    return CellIndex(x / CellPitch, y / CellPitch);
}

void TGameEngine::PressAt(std::int32_t x, std::int32_t y)
{
    if (PressedCell >= 0)
        return;
    ClickedCell = CellAt(x, y);
    if (ClickedCell >= 0 && CanClickCell(ClickedCell)) {
        PressedCell = ClickedCell;
        Hooks.CellPressed(PressedCell);
    }
}

void TGameEngine::ReleaseAt(std::int32_t x, std::int32_t y)
{
    if (PressedCell < 0)
        return;
    ClickedCell = CellAt(x, y);
    if (ClickedCell == PressedCell)
        CellClicked(ClickedCell);
    else
        Hooks.PressWithdrawn(PressedCell);
    PressedCell = NoCell;
}

bool TGameEngine::CanClickCell(std::int32_t cell)
{
    if (cell == SelectedCell)
        return false;
    if (Board.Cells[cell] >= 0)
        return true;
    if (SelectedCell >= 0 && Distance[cell] < Unreachable)
        return true;
    Hooks.PressRefused(cell, SelectedCell >= 0 ? TRefusal::NoPath : TRefusal::NothingSelected);
    return false;
}

void TGameEngine::CellClicked(std::int32_t cell)
{
    if (Board.Cells[cell] >= 0) {
        const std::int32_t previous = SelectedCell;
        SelectedCell = cell;
        ComputeDistances(cell);
        Hooks.BallSelected(cell, Board.Cells[cell], previous);
        return;
    }

    Hooks.MoveStarted(SelectedCell, cell, Board.Cells[SelectedCell]);
    MoveBall(cell);
    SelectedCell = NoCell;
    if (CheckLines(cell) == 0)
        DealBalls(3);
    Hooks.TurnEnded(Board.GameScore);
    if (Board.FreeCells == 0)
        Hooks.GameOver(Board.GameScore);
}
