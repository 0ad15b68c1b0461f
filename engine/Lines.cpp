// Runs and scoring: finding, removing and scoring straight runs of one colour through a landing cell.
#include "GameEngine.h"

bool TGameRules::IsSameColorNeighbour(std::int32_t from, std::int32_t to, TCellValue colour) const
{
    if (to < 0 || to >= CellCount)
        return false;
    const std::int32_t dc = to % Cols - from % Cols;
    const std::int32_t dr = to / Cols - from / Cols;
    // Only the eight cells around `from` pass, so a walk never wraps to another row.
    if (dc * dc + dr * dr > 2)
        return false;
    return Board.Cells[to] == colour;
}

std::int32_t TGameRules::CountRun(std::int32_t index, std::int8_t step, std::vector<std::int32_t>* removed)
{
    const TCellValue colour = Board.Cells[index];
    std::int32_t length = 1;
    for (const std::int32_t direction : {-1, 1}) {
        const std::int32_t delta = direction * step;
        std::int32_t cur = index;
        while (IsSameColorNeighbour(cur, cur + delta, colour)) {
            if (removed)
                RemoveBall(cur + delta, *removed);
            cur += delta;
            ++length;
        }
    }
    return length;
}

std::int32_t TGameRules::CheckLines(std::int32_t index)
{
    std::int32_t total = 0;
    std::int32_t lines = 0;
    std::vector<std::int32_t> removed;
    // The landing ball stays until every direction has been looked at, so each still finds its colour.
    for (const std::int32_t step : {Cols, 1, Cols + 1, Cols - 1}) {
        const std::int32_t n = CountRun(index, static_cast<std::int8_t>(step));
        if (n >= LineLength) {
            total += n;
            ++lines;
            CountRun(index, static_cast<std::int8_t>(step), &removed);
        }
    }
    if (lines == 0)
        return 0;

    RemoveBall(index, removed);
    const std::int32_t x = total + lines - 6;
    const std::int32_t points = 10 + 2 * x * x;
    Board.GameScore += points;
    Told.push_back(TRunCleared{std::move(removed), points, Board.GameScore});
    return lines;
}

void TGameRules::RemoveBall(std::int32_t index, std::vector<std::int32_t>& removed)
{
    SetCell(index, -1);
    removed.push_back(index);
    ++Board.FreeCells;
}
