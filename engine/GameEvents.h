// What the engine tells of a game as it happens, and the two services it asks for: pauses and random numbers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A cell: -1 empty, 0..6 a ball of that colour (also the sprite's index).
using TCellValue = std::int8_t;
// The colours of the next three balls, in the order they come.
using TNextColours = std::array<TCellValue, 3>;

// Why a press on a cell was refused.
enum class TRefusal {
    NothingSelected,  // an empty cell with no ball selected
    NoPath,           // an empty cell the selected ball cannot reach
};

// The engine never touches a widget: it tells what happened in the game, with what a listener needs
// to know of it, and the listener draws, plays and tells the player. Cells are board indexes. Each
// event is told after the engine's state holds it. A listener overrides what it cares for.
class TGameEvents {
public:
    virtual ~TGameEvents() = default;

    // The board became n x n for another level, empty.
    virtual void BoardResized(std::int32_t /*n*/) {}
    // Every cell is empty and the score is 0; `emptied` are the cells that held a ball.
    virtual void GameReset(const std::vector<std::int32_t>& /*emptied*/) {}
    // A new game's first deal begins.
    virtual void GameStarted() {}
    virtual void NextColoursChanged(const TNextColours& /*colours*/) {}
    // A press on the cell was taken; until its release the cell is pressed.
    virtual void CellPressed(std::int32_t /*cell*/) {}
    // The press was released off its cell: nothing happens.
    virtual void PressWithdrawn(std::int32_t /*cell*/) {}
    virtual void PressRefused(std::int32_t /*cell*/, TRefusal /*why*/) {}
    // The ball on the cell is selected; `previous` is the ball selected before, or -1.
    virtual void BallSelected(std::int32_t /*cell*/, TCellValue /*colour*/, std::int32_t /*previous*/) {}
    // The selected ball sets off for the empty cell `to`; it is selected no more.
    virtual void MoveStarted(std::int32_t /*from*/, std::int32_t /*to*/, TCellValue /*colour*/) {}
    // One step of a moving ball, to a neighbouring cell.
    virtual void BallStepped(std::int32_t /*from*/, std::int32_t /*to*/, TCellValue /*colour*/) {}
    // The runs through one landing ball are gone: their cells, what they earned and the score now.
    virtual void RunCleared(const std::vector<std::int32_t>& /*cells*/, std::int32_t /*points*/, std::int32_t /*score*/)
    {
    }
    virtual void BallDealt(std::int32_t /*cell*/, TCellValue /*colour*/) {}
    // The turn's changes are all made.
    virtual void TurnEnded(std::int32_t /*score*/) {}
    // The board is full at the end of a turn.
    virtual void GameOver(std::int32_t /*finalScore*/) {}
};

// The events, and what the engine asks of whoever runs it.
class TGameHooks : public TGameEvents {
public:
    // Blocks the turn for an animation step; the window stays alive meanwhile.
    virtual void Pause(std::int32_t milliseconds) = 0;
    // A uniformly distributed integer in 0..n-1, n >= 1.
    virtual std::int32_t Random(std::int32_t n) = 0;
};
