// The engine's operations: each applies a whole turn through the rules and hands back what it told.
#include "GameEngine.h"

#include <utility>

TGameEngine::TGameEngine(TRandom random) : Rules(std::move(random))
{
    Rules.SetLevel(1, LevelOf(1));
    Rules.Told.clear();
}

TTurn TGameEngine::NewGame()
{
    Rules.NewNextColors();
    Rules.ResetGame();
    Rules.StartBoard();
    return Take();
}

TTurn TGameEngine::ChooseLevel(std::int32_t level)
{
    Rules.SetLevel(level, LevelOf(level));
    return Take();
}

TTurn TGameEngine::Press(std::int32_t cell)
{
    Rules.Press(cell);
    return Take();
}

TTurn TGameEngine::Release(std::int32_t cell)
{
    Rules.Release(cell);
    return Take();
}
