// The narrow interface through which the game engine draws, pauses, plays sounds and draws random numbers.
#pragma once

#include <cstdint>

// The engine never touches a widget: the main window implements these hooks, and tests replace
// them with a recording fake. Cells are board indexes; the implementer reads the engine's state
// for their contents.
class TGameHooks {
public:
    virtual ~TGameHooks() = default;

    // The board became N x N: resize the window, the paint box and the board bitmap.
    virtual void BoardResized(std::int32_t n) = 0;
    // White board with a fresh grid, off screen only.
    virtual void ClearBoardImage() = 0;
    // Draws the ball of the cell and shows the board at once.
    virtual void DrawBall(std::int32_t cell) = 0;
    // Whitens the cell's interior, off screen only.
    virtual void EraseCell(std::int32_t cell) = 0;
    // Inverts the cell's red frame (redrawing its ball) and shows the board at once.
    virtual void ToggleCellFrame(std::int32_t cell) = 0;
    // Puts the score into the score display.
    virtual void ShowScore() = 0;
    // Score, preview and board on the screen.
    virtual void RefreshStatus() = 0;

    // Blocks the turn for an animation step; the window stays alive meanwhile.
    virtual void Pause(std::int32_t milliseconds) = 0;
    // A uniformly distributed integer in 0..n-1, n >= 1.
    virtual std::int32_t Random(std::int32_t n) = 0;

    // The sound of a cleared run (`Wave1`) and of a refused press (`Wave2`).
    virtual void PlayLineCleared() = 0;
    virtual void PlayRefusal() = 0;

    // The board is full at the end of a turn.
    virtual void CheckHighScore() = 0;
};
