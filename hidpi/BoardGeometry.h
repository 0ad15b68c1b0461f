// The board's geometry in logical pixels: the pitch of its cells, and the cell under a point.
#pragma once

#include <cstdint>

// Grid lines at multiples of the pitch; a cell's ring and ball lie between them.
inline constexpr std::int32_t CellPitch = 27;

// The cell of an n x n board under a point of it, -1 off the board; the closing grid line at
// n x CellPitch belongs to no cell.
inline constexpr std::int32_t CellAt(std::int32_t x, std::int32_t y, std::int32_t n)
{
    const std::int32_t side = n * CellPitch;
    if (x < 0 || y < 0 || x >= side || y >= side)
        return -1;
    return y / CellPitch * n + x / CellPitch;
}
