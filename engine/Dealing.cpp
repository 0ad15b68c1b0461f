// Dealing new balls at random empty cells, and the queue of the next three colours.
#include "GameEngine.h"

void TGameRules::NewNextColors()
{
    for (auto& colour : Board.NextColors)
        colour = static_cast<TCellValue>(Random(ColorCount));
    Told.push_back(TNextColoursChanged{Board.NextColors});
}

TCellValue TGameRules::TakeNextColor()
{
    const TCellValue result = Board.NextColors[0];
    Board.NextColors[0] = Board.NextColors[1];
    Board.NextColors[1] = Board.NextColors[2];
    Board.NextColors[2] = static_cast<TCellValue>(Random(ColorCount));
    Told.push_back(TNextColoursChanged{Board.NextColors});
    return result;
}

void TGameRules::DealBalls(std::int8_t count)
{
    // Tested before every ball: a run cleared by a dealt ball makes room for the rest of the deal.
    while (count > 0 && Board.FreeCells > 0) {
        const std::int32_t n = 1 + Random(Board.FreeCells);
        // The n-th empty cell in index order; FreeCells being exact keeps the scan on the board.
        std::int32_t target = -1;
        for (std::int32_t seen = 0; seen < n;) {
            ++target;
            if (Board.Cells[target] < 0)
                ++seen;
        }
        const TCellValue colour = TakeNextColor();
        SetCell(target, colour);
        Told.push_back(TBallDealt{target, colour});
        --Board.FreeCells;
        --count;
        CheckLines(target);
    }
}

void TGameRules::StartBoard()
{
    Told.push_back(TGameStarted{});
    DealBalls(5);
    Told.push_back(TTurnEnded{Board.GameScore});
}
