// Which cells of the board the game changed and where its selection went, gathered from its events for assistive technology.
#pragma once

#include "GameEvents.h"

#include <cstdint>
#include <vector>

// Filled as a turn goes on and taken when it ends, so that each changed cell is told once, with
// what it holds then, however many steps of a move crossed it.
class TBoardNews final : public TGameEvents {
public:
    void BoardResized(std::int32_t n) override;
    void GameReset(const std::vector<std::int32_t>& emptied) override;
    void BallSelected(std::int32_t cell, TCellValue colour, std::int32_t previous) override;
    void MoveStarted(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void BallStepped(std::int32_t from, std::int32_t to, TCellValue colour) override;
    void RunCleared(const std::vector<std::int32_t>& cells, std::int32_t points, std::int32_t score) override;
    void BallDealt(std::int32_t cell, TCellValue colour) override;

    struct TNews {
        bool Resized = false;             // another level: every cell is new
        std::vector<std::int32_t> Cells;  // changed, in index order
        std::int32_t Deselected = -1;     // the cell that lost the selection, or -1
        std::int32_t Selected = -1;       // the cell that gained it, or -1
    };
    // What changed since the last taking.
    TNews Take();

private:
    void Changed(std::int32_t cell);

    bool Resized = false;
    std::vector<bool> CellChanged;
    std::int32_t SelectionTold = -1;
    std::int32_t Selection = -1;
};
