// Reachability and movement: the distance map through empty cells and a ball's walk along it.
#include "GameEngine.h"

void TGameRules::ComputeDistances(std::int32_t start)
{
    for (std::int32_t j = 0; j < CellCount; ++j)
        Distance[j] = Board.Cells[j] < 0 ? Unreachable : -1;
    Distance[start] = 0;

    // Breadth first: cells leave the queue in order of distance, so each is set once, to its
    // shortest path. A cell 127 steps or more away is never queued and stays unreachable.
    std::vector<std::int32_t> queue(static_cast<std::size_t>(CellCount));
    std::size_t head = 0, tail = 0;
    queue[tail++] = start;
    while (head < tail) {
        const std::int32_t j = queue[head++];
        const std::int32_t next = Distance[j] + 1;
        if (next >= Unreachable)
            break;
        const auto reach = [&](std::int32_t nb) {
            if (Distance[nb] == Unreachable) {
                Distance[nb] = next;
                queue[tail++] = nb;
            }
        };
        if (j % Cols > 0)
            reach(j - 1);
        if (j % Cols < Cols - 1)
            reach(j + 1);
        if (j >= Cols)
            reach(j - Cols);
        if (j < (Rows - 1) * Cols)
            reach(j + Cols);
    }
}

void TGameRules::MoveBall(std::int32_t target)
{
    std::int32_t d = Distance[target] - 1;
    const TCellValue colour = Board.Cells[SelectedCell];
    // Distances from the target: each step goes to a neighbour one closer to it.
    ComputeDistances(target);
    std::int32_t cur = SelectedCell;
    SelectedCell = NoCell;

    while (cur != target) {
        const std::int32_t from = cur;
        SetCell(cur, -1);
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
        Told.push_back(TBallStepped{from, cur, colour});
        --d;
    }
}
