// Drawing the board and the preview strip into their off-screen images.
#include "BoardRenderer.h"

#include <QPainter>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb FrameRed = qRgb(255, 0, 0);

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

}  // namespace

TBoardRenderer::TBoardRenderer()
    : BoardBitmap(whiteImage(9 * CellPitch + 1, 9 * CellPitch + 1))
    , PreviewBitmap(whiteImage(PreviewWidth, PreviewHeight))
{
    for (int colour = 0; colour < ColorCount; ++colour)
        imgDots[colour] = QImage(QStringLiteral(":/sprites/ball%1.png").arg(colour)).convertToFormat(QImage::Format_RGB32);
}

void TBoardRenderer::ResizeBoard(int side)
{
    QImage resized = whiteImage(side, side);
    QPainter(&resized).drawImage(0, 0, BoardBitmap);
    BoardBitmap = resized;
}

void TBoardRenderer::DrawBall(TCellPos cell, TCellValue colour)
{
    // The 25th row and column of a sprite are background only; the whole 24 x 24 square is copied,
    // white corners included, so a ball always replaces what the cell showed.
    QPainter(&BoardBitmap)
        .drawImage(cell.x * CellPitch + 2, cell.y * CellPitch + 2, imgDots[colour], 0, 0, BallSize, BallSize);
}

void TBoardRenderer::EraseCell(TCellPos cell)
{
    QPainter(&BoardBitmap).fillRect(cell.x * CellPitch + 1, cell.y * CellPitch + 1, 26, 26, White);
}

void TBoardRenderer::ToggleCellFrame(TCellPos cell, TCellValue colour)
{
    // NOT (pen XOR pixel): red on white and white on red, so a second toggle restores the image.
    // The ring is four disjoint strips so no pixel is inverted twice.
    const int x0 = cell.x * CellPitch;
    const int y0 = cell.y * CellPitch;
    QPainter painter(&BoardBitmap);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.fillRect(x0 + 1, y0 + 1, 26, 1, FrameRed);
    painter.fillRect(x0 + 1, y0 + 26, 26, 1, FrameRed);
    painter.fillRect(x0 + 1, y0 + 2, 1, 24, FrameRed);
    painter.fillRect(x0 + 26, y0 + 2, 1, 24, FrameRed);
    painter.end();
    if (colour >= 0)
        DrawBall(cell, colour);
}

void TBoardRenderer::DrawGrid(int cols)
{
    const int boardPixels = cols * CellPitch;
    QPainter painter(&BoardBitmap);
    for (int i = 0; i <= cols; ++i) {
        const int p = i * CellPitch;
        painter.fillRect(0, p, boardPixels, 1, Black);
        painter.fillRect(p, 0, 1, boardPixels, Black);
    }
}

void TBoardRenderer::ClearBoardImage(int cols)
{
    const int boardPixels = cols * CellPitch;
    QPainter(&BoardBitmap).fillRect(0, 0, boardPixels, boardPixels, White);
    DrawGrid(cols);
}

void TBoardRenderer::DrawPreviewBall(TCellValue colour, int slot)
{
    // The 25 x 25 sprite shrinks into a 24 x 24 slot; its white pixels are left out, so the
    // slot is never cleared and the previous ball shows through where the new one is white.
    const QImage& sprite = imgDots[colour];
    const int left = slot * BallSize;
    for (int y = 0; y < BallSize; ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y * SpriteSize / BallSize));
        QRgb* target = reinterpret_cast<QRgb*>(PreviewBitmap.scanLine(y)) + left;
        for (int x = 0; x < BallSize; ++x) {
            const QRgb pixel = source[x * SpriteSize / BallSize];
            if ((pixel & 0xFFFFFF) != (White & 0xFFFFFF))
                target[x] = pixel;
        }
    }
}
