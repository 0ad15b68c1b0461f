// The game engine: board state and geometry, reachability and movement, runs and scoring, dealing, and turns.
#pragma once

#include "GameEvents.h"
#include "Levels.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr std::int32_t NoCell = -1;
inline constexpr std::int32_t Unreachable = 127;
inline constexpr std::int32_t CellPitch = 27;
inline constexpr std::int32_t ColorCount = 7;

// The animation pauses of a turn, in milliseconds.
inline constexpr std::int32_t MoveStepPause = 50;
inline constexpr std::int32_t DealPause = 100;
inline constexpr std::int32_t RunRemovedPause = 200;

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

// The state of the one game, and every operation on it. It validates nothing: callers pass
// valid cells, and the turn controller maps positions off the board to no cell.
class TGameEngine {
public:
    explicit TGameEngine(TGameHooks& hooks) : Hooks(hooks) {}

    // Board state and geometry.
    void SetBoardSize(std::int32_t n);
    std::int32_t CellIndex(std::int32_t column, std::int32_t row) const { return row * Cols + column; }
    TCellPos CellPos(std::int32_t index) const { return {index % Cols, index / Cols}; }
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

    // Turns, from the board's mouse events; x and y are pixels of the board.
    void PressAt(std::int32_t x, std::int32_t y);
    void ReleaseAt(std::int32_t x, std::int32_t y);
    std::int32_t CellAt(std::int32_t x, std::int32_t y) const;
    bool CanClickCell(std::int32_t cell);
    void CellClicked(std::int32_t cell);

    TBoard Board;
    std::int32_t CellCount = 0;
    std::int32_t Cols = 0;
    std::int32_t BoardPixels = 0;
    std::int32_t LineLength = 0;
    std::int32_t Rows = 0;
    std::int32_t PressedCell = NoCell;
    std::int32_t ClickedCell = NoCell;
    std::int32_t SelectedCell = NoCell;
    std::vector<std::int32_t> Distance;
    std::int32_t Level = 1;

private:
    TGameHooks& Hooks;
};
