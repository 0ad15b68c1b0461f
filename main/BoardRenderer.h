// Drawing the board and the preview strip into their off-screen images.
#pragma once

#include "GameEngine.h"

#include <QImage>
#include <array>

// Owns `BoardBitmap`, `PreviewBitmap` and the sprites `imgDots`. It only draws into the images;
// copying them to the screen is the window's job.
class TBoardRenderer {
public:
    static constexpr int PreviewWidth = 72;
    static constexpr int PreviewHeight = 26;
    static constexpr int SpriteSize = 25;
    static constexpr int BallSize = 24;

    TBoardRenderer();

    // The side of the board image in pixels; areas the image gains are white.
    void ResizeBoard(int side);

    void DrawBall(TCellPos cell, TCellValue colour);
    void EraseCell(TCellPos cell);
    // Inverts the cell's frame ring; a ball in the cell is drawn again afterwards.
    void ToggleCellFrame(TCellPos cell, TCellValue colour);
    void DrawGrid(int cols);
    void ClearBoardImage(int cols);
    void DrawPreviewBall(TCellValue colour, int slot);

    QImage BoardBitmap;
    QImage PreviewBitmap;
    std::array<QImage, ColorCount> imgDots;
};
