// Reachability and movement: the distance map through empty cells and a ball's walk along it.
#include "GameEngine.h"

void TGameEngine::ComputeDistances(std::int32_t start)
{
    for (std::int32_t j = 0; j < CellCount; ++j)
        Distance[j] = Board.Cells[j] < 0 ? Unreachable : -1;
    Distance[start] = 0;

    // A fixed 128 passes: a path of 127 steps or more stays unreachable by construction.
    for (std::int32_t i = 0; i <= Unreachable; ++i) {
        for (std::int32_t j = 0; j < CellCount; ++j) {
            if (Distance[j] != i)
                continue;
            const auto relax = [&](std::int32_t nb) {
                if (Distance[nb] > i + 1)
                    Distance[nb] = i + 1;
            };
            if (j % Cols > 0) relax(j - 1);
            if (j % Cols < Cols - 1) relax(j + 1);
            if (j >= Cols) relax(j - Cols);
            if (j < (Rows - 1) * Cols) relax(j + Cols);
        }
    }
}

void TGameEngine::MoveBall(std::int32_t target)
{
    std::int32_t d = Distance[target] - 1;
    const TCellValue colour = Board.Cells[SelectedCell];
    // Distances from the target: each step goes to a neighbour one closer to it.
    ComputeDistances(target);
    std::int32_t cur = SelectedCell;
    SelectedCell = NoCell;

    while (cur != target) {
        SetCell(cur, -1);
        Hooks.EraseCell(cur);
        // Up and down before left and right: the ball prefers vertical steps.
        if (cur >= Cols && Distance[cur - Cols] == d)
            cur -= Cols;
        else if (cur < (Rows - 1) * Cols && Distance[cur + Cols] == d)
            cur += Cols;
        else if (cur % Cols > 0 && Distance[cur - 1] == d)
            cur -= 1;
        else
            cur += 1;
        SetCell(cur, colour);
        Hooks.DrawBall(cur);
        Hooks.Pause(MoveStepPause);
        --d;
    }
}
