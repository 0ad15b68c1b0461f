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
        Hooks.ToggleCellFrame(PressedCell);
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
        Hooks.ToggleCellFrame(PressedCell);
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
    Hooks.PlayRefusal();
    return false;
}

void TGameEngine::CellClicked(std::int32_t cell)
{
    if (Board.Cells[cell] >= 0) {
        if (SelectedCell >= 0)
            Hooks.ToggleCellFrame(SelectedCell);
        // The frame drawn at the press stays: it is now the selection frame.
        SelectedCell = cell;
        ComputeDistances(cell);
        return;
    }

    Hooks.ToggleCellFrame(cell);
    Hooks.ToggleCellFrame(SelectedCell);
    MoveBall(cell);
    SelectedCell = NoCell;
    if (CheckLines(cell) > 0)
        Hooks.PlayLineCleared();
    else
        DealBalls(3);
    Hooks.RefreshStatus();
    if (Board.FreeCells == 0)
        Hooks.CheckHighScore();
}
