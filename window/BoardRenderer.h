// Drawing the board and the preview strip into their off-screen images, at the screen's pixel ratio.
#pragma once

#include "BoardGeometry.h"
#include "DevicePixels.h"
#include "GameEngine.h"
#include "GridPixels.h"

#include <array>
#include <QImage>
#include <vector>

// Owns `BoardBitmap`, `PreviewBitmap` and the sprites `imgDots`. It only draws into the images;
// copying them to the screen is the window's job.
//
// All coordinates are logical pixels. The two images hold device pixels at `DevicePixelRatio()`
// (their own devicePixelRatio says so, and they paint at their logical size); at ratio 1 the two
// are the same. Lines one logical pixel wide cover whole device pixels, so they stay sharp; the
// board's grid lines are all equally wide at any ratio, with each ball centred in its cell
// (TGridPixels); and the balls come from sprites drawn for the ratio, so their edges are as fine
// as the screen.
class TBoardRenderer {
public:
    static constexpr int PreviewWidth = 72;
    static constexpr int PreviewHeight = 26;
    static constexpr int SpriteSize = 25;
    static constexpr int BallSize = 24;

    explicit TBoardRenderer(double devicePixelRatio = 1.0);

    // Redraws both images at another ratio: what they showed stays, pixel for logical pixel.
    void SetDevicePixelRatio(double ratio);
    double DevicePixelRatio() const { return Device.Ratio; }
    // Where the board's logical pixels lie in `BoardBitmap`.
    const TGridPixels& BoardPixels() const { return Grid; }

    // The side of the board image in logical pixels; areas the image gains are white.
    void ResizeBoard(int side);

    void DrawBall(TCellPos cell, TCellValue colour);
    void EraseCell(TCellPos cell);
    // Inverts the cell's frame ring; a ball in the cell is drawn again afterwards.
    void ToggleCellFrame(TCellPos cell, TCellValue colour);
    void DrawGrid(int cols);
    void ClearBoardImage(int cols);
    void DrawPreviewBall(TCellValue colour, int slot);
    // The colour a preview slot shows, -1 while nothing was ever drawn into it.
    TCellValue PreviewColour(int slot) const
    {
        const std::vector<TCellValue>& history = PreviewHistory[std::size_t(slot)];
        return history.empty() ? TCellValue(-1) : history.back();
    }

    QImage BoardBitmap;
    QImage PreviewBitmap;
    // The sprite of a colour as drawn at 1x, 25 x 25.
    const QImage& imgDots(TCellValue colour) const;
    // The same sprite for the current ratio, about 25 x ratio pixels square.
    const QImage& DeviceDots(TCellValue colour) const;

private:
    // What one logical pixel of the board shows: a plain colour, or (with SpriteBit set) the
    // pixel of the ball sprite of the given colour that its cell holds. The board's picture is
    // kept in these terms so that it can be drawn again at any ratio.
    using TShown = quint32;
    static constexpr TShown SpriteBit = 0x80000000u;

    void FillShown(const QRect& logical, TShown shown);
    // Draws the logical rectangle of the board from `Shown` into `BoardBitmap`.
    void RenderBoard(const QRect& logical);
    // Draws device pixels that all show `shown`; for a sprite pixel, of the cell whose top-left
    // grid crossing is at the logical `cellOrigin`.
    void PaintRun(const QRect& device, TShown shown, QPoint cellOrigin);
    // Sets a logical rectangle of one cell to `shown` and draws it, without reading it back.
    void Fill(const QRect& logical, TShown shown, QPoint cellOrigin);
    void PaintPreviewBall(TCellValue colour, int slot);

    // The board's device pixels for an image of `side` logical pixels.
    TGridPixels GridFor(int side) const;

    // The preview's device pixels, and the image sizes.
    TDevicePixels Device;
    // The board's device pixels: its lines all equally wide at any ratio.
    TGridPixels Grid;
    // Each read from the resources when first needed; the device ones again after a change of ratio.
    mutable std::array<QImage, ColorCount> Sprites;
    mutable std::array<QImage, ColorCount> DeviceSprites;
    int Side = 0;
    std::vector<TShown> Shown;
    // Per preview slot, the colours drawn into it, each at its latest drawing, oldest first: a slot
    // is never cleared, so drawing these again in order rebuilds it exactly.
    std::array<std::vector<TCellValue>, 3> PreviewHistory;
};
