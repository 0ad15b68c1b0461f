// The game engine: a game's state, the rules that change it step by step, and the operations a player's turn is made of.
#pragma once

#include "GameEvents.h"
#include "Levels.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

inline constexpr std::int32_t NoCell = -1;
inline constexpr std::int32_t Unreachable = 127;
inline constexpr std::int32_t ColorCount = 7;

struct TBoard {
    std::int32_t GameScore = 0;
    std::vector<TCellValue> Cells;
    std::int32_t FreeCells = 0;
    TNextColours NextColors{0, 0, 0};
};

struct TCellPos {
    std::int32_t x = 0;  // column
    std::int32_t y = 0;  // row
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// The state of the one game.
struct TGameState {
    TBoard Board;
    std::int32_t CellCount = 0;
    std::int32_t Cols = 0;
    std::int32_t LineLength = 0;
    std::int32_t Rows = 0;
    std::int32_t PressedCell = NoCell;
    std::int32_t SelectedCell = NoCell;
    std::vector<std::int32_t> Distance;
    std::int32_t Level = 1;

    std::int32_t CellIndex(std::int32_t column, std::int32_t row) const { return row * Cols + column; }
    TCellPos CellPos(std::int32_t index) const { return {index % Cols, index / Cols}; }
};

// A uniformly distributed integer in 0..n-1, n >= 1.
using TRandom = std::function<std::int32_t(std::int32_t n)>;

// The rules, one step at a time, on the state they hold: what the engine's operations are made of.
// Each step tells what it did by appending to `Told`. They validate nothing: callers pass valid
// cells.
class TGameRules : public TGameState {
public:
    explicit TGameRules(TRandom random) : Random(std::move(random)) {}

    // Board state and geometry.
    // The level and its row of the table: its board, empty, and its run length.
    void SetLevel(std::int32_t level, const TLevel& row);
    void SetBoardSize(std::int32_t n);
    void SetCell(std::int32_t index, std::int32_t value) { Board.Cells[index] = static_cast<TCellValue>(value); }
    void ResetGame();

    // Reachability and movement.
    void ComputeDistances(std::int32_t start);
    void MoveBall(std::int32_t target);

    // Runs and scoring.
    std::int32_t CheckLines(std::int32_t index);
    // The run's length; with `removed`, its balls but the landing one leave the board and their cells are added.
    std::int32_t CountRun(std::int32_t index, std::int8_t step, std::vector<std::int32_t>* removed = nullptr);
    bool IsSameColorNeighbour(std::int32_t from, std::int32_t to, TCellValue colour) const;
    void RemoveBall(std::int32_t index, std::vector<std::int32_t>& removed);

    // Dealing and the next-colour queue.
    void NewNextColors();
    TCellValue TakeNextColor();
    void DealBalls(std::int8_t count);
    void StartBoard();

    // Turns, from presses and releases on cells (NoCell: off the board).
    void Press(std::int32_t cell);
    void Release(std::int32_t cell);
    bool CanClickCell(std::int32_t cell);
    void CellClicked(std::int32_t cell);

    // What the steps so far told, in order.
    TTurn Told;

private:
    const TRandom Random;
};

// The one game: each operation applies a whole turn at once and returns what happened in it. Its
// state is read, never written, from outside.
class TGameEngine {
public:
    // On the first level's empty board, with no game dealt yet.
    explicit TGameEngine(TRandom random);

    // Game > New: a fresh colour queue, the board emptied and five balls dealt.
    TTurn NewGame();
    // The level (1..LevelCount) chosen: its board, empty.
    TTurn ChooseLevel(std::int32_t level);
    // A press and a release of the pointer on a cell, NoCell when off the board.
    TTurn Press(std::int32_t cell);
    TTurn Release(std::int32_t cell);

    const TGameState& State() const { return Rules; }

private:
    // Tests set a position up through it; nothing else writes the state.
    friend struct TGameEngineTestAccess;

    TTurn Take() { return std::exchange(Rules.Told, {}); }

    TGameRules Rules;
};
