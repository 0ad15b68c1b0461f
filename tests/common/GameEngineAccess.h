// How a test sets a position up in an engine: its rules and their state, which nothing but the engine's operations writes in the game.
#pragma once

#include "GameEngine.h"

struct TGameEngineTestAccess {
    static TGameRules& Rules(TGameEngine& engine) { return engine.Rules; }
    // A window hands out its engine to read only; the test writes a position into it all the same.
    static TGameRules& Rules(const TGameEngine& engine) { return const_cast<TGameEngine&>(engine).Rules; }
};
