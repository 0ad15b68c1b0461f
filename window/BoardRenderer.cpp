// Drawing the board and the preview strip into their off-screen images, at the screen's pixel ratio.
#include "BoardRenderer.h"

#include "ScaledPicture.h"

#include <algorithm>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb FrameRed = qRgb(255, 0, 0);

QImage WhiteImage(QSize size, double ratio)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    image.setDevicePixelRatio(ratio);
    return image;
}

QString SpriteResource(int colour) { return QStringLiteral(":/sprites/ball%1.png").arg(colour); }

}  // namespace

TBoardRenderer::TBoardRenderer(double devicePixelRatio)
{
    Device.Ratio = devicePixelRatio;
    for (int colour = 0; colour < ColorCount; ++colour)
        imgDots[colour] = QImage(SpriteResource(colour)).convertToFormat(QImage::Format_RGB32);
    LoadDeviceDots();
    Side = 9 * CellPitch + 1;
    Shown.assign(std::size_t(Side) * Side, White & 0xFFFFFF);
    BoardBitmap = WhiteImage({Device(Side), Device(Side)}, Device.Ratio);
    PreviewBitmap = WhiteImage({Device(PreviewWidth), Device(PreviewHeight)}, Device.Ratio);
}

void TBoardRenderer::LoadDeviceDots()
{
    for (int colour = 0; colour < ColorCount; ++colour)
        DeviceDots[colour] = Device.Ratio == 1.0
                                 ? imgDots[colour]
                                 : PictureForRatio(SpriteResource(colour), Device.Ratio).convertToFormat(QImage::Format_RGB32);
}

void TBoardRenderer::SetDevicePixelRatio(double ratio)
{
    if (ratio <= 0 || ratio == Device.Ratio)
        return;
    Device.Ratio = ratio;
    LoadDeviceDots();
    BoardBitmap = WhiteImage({Device(Side), Device(Side)}, ratio);
    RenderBoard(QRect(0, 0, Side, Side));
    PreviewBitmap = WhiteImage({Device(PreviewWidth), Device(PreviewHeight)}, ratio);
    for (int slot = 0; slot < int(PreviewHistory.size()); ++slot)
        for (const TCellValue colour : PreviewHistory[slot])
            PaintPreviewBall(colour, slot);
}

void TBoardRenderer::ResizeBoard(int side)
{
    std::vector<TShown> resized(std::size_t(side) * side, White & 0xFFFFFF);
    const int kept = std::min(side, Side);
    for (int y = 0; y < kept; ++y)
        std::copy_n(Shown.begin() + std::ptrdiff_t(y) * Side, kept, resized.begin() + std::ptrdiff_t(y) * side);
    Shown = std::move(resized);
    Side = side;
    // Redrawn from the record rather than copied, so no ratio can scale the kept corner.
    BoardBitmap = WhiteImage({Device(side), Device(side)}, Device.Ratio);
    RenderBoard(QRect(0, 0, kept, kept));
}

void TBoardRenderer::FillShown(const QRect& logical, TShown shown)
{
    const QRect area = logical & QRect(0, 0, Side, Side);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(Shown.begin() + std::ptrdiff_t(y) * Side + area.left(), area.width(), shown);
}

void TBoardRenderer::RenderBoard(const QRect& logical)
{
    const QRect area = logical & QRect(0, 0, Side, Side);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int deviceTop = Device(y), deviceBottom = Device(y + 1);
        for (int x = area.left(); x <= area.right(); ++x) {
            const int deviceLeft = Device(x), deviceRight = Device(x + 1);
            const TShown shown = Shown[std::size_t(y) * Side + x];
            if (!(shown & SpriteBit)) {
                for (int dy = deviceTop; dy < deviceBottom; ++dy)
                    std::fill(reinterpret_cast<QRgb*>(BoardBitmap.scanLine(dy)) + deviceLeft,
                              reinterpret_cast<QRgb*>(BoardBitmap.scanLine(dy)) + deviceRight, 0xFF000000 | shown);
                continue;
            }
            // The sprite's top-left lies at offset 2 of the cell; its device pixels follow from there.
            const QImage& sprite = DeviceDots[shown & ~SpriteBit];
            const int spriteLeft = Device(x - x % CellPitch + 2);
            const int spriteTop = Device(y - y % CellPitch + 2);
            for (int dy = deviceTop; dy < deviceBottom; ++dy) {
                QRgb* target = reinterpret_cast<QRgb*>(BoardBitmap.scanLine(dy));
                for (int dx = deviceLeft; dx < deviceRight; ++dx)
                    target[dx] = sprite.valid(dx - spriteLeft, dy - spriteTop) ? sprite.pixel(dx - spriteLeft, dy - spriteTop) | 0xFF000000 : 0xFF000000 | White;
            }
        }
    }
}

void TBoardRenderer::DrawBall(TCellPos cell, TCellValue colour)
{
    // The 25th row and column of a sprite are background only; the whole 24 x 24 square is copied,
    // white corners included, so a ball always replaces what the cell showed.
    const QRect square(cell.x * CellPitch + 2, cell.y * CellPitch + 2, BallSize, BallSize);
    FillShown(square, SpriteBit | TShown(colour));
    RenderBoard(square);
}

void TBoardRenderer::EraseCell(TCellPos cell)
{
    const QRect interior(cell.x * CellPitch + 1, cell.y * CellPitch + 1, 26, 26);
    FillShown(interior, White & 0xFFFFFF);
    RenderBoard(interior);
}

void TBoardRenderer::ToggleCellFrame(TCellPos cell, TCellValue colour)
{
    // NOT (pen XOR pixel): red on white and white on red, so a second toggle restores the image.
    // The ring is four disjoint strips so no pixel is inverted twice. The inversion is made on the
    // logical picture and drawn from it, so every device pixel of a ring pixel turns alike.
    const int x0 = cell.x * CellPitch;
    const int y0 = cell.y * CellPitch;
    const QRect strips[] = {{x0 + 1, y0 + 1, 26, 1}, {x0 + 1, y0 + 26, 26, 1}, {x0 + 1, y0 + 2, 1, 24}, {x0 + 26, y0 + 2, 1, 24}};
    for (const QRect& strip : strips) {
        const QRect area = strip & QRect(0, 0, Side, Side);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                TShown& shown = Shown[std::size_t(y) * Side + x];
                // The ring never holds a sprite pixel: sprites sit at offsets 2 to 25.
                shown = ~(FrameRed ^ (0xFF000000 | shown)) & 0xFFFFFF;
            }
        }
        RenderBoard(area);
    }
    if (colour >= 0)
        DrawBall(cell, colour);
}

void TBoardRenderer::DrawGrid(int cols)
{
    const int boardPixels = cols * CellPitch;
    for (int i = 0; i <= cols; ++i) {
        const int p = i * CellPitch;
        FillShown({0, p, boardPixels, 1}, Black & 0xFFFFFF);
        FillShown({p, 0, 1, boardPixels}, Black & 0xFFFFFF);
    }
    RenderBoard(QRect(0, 0, boardPixels + 1, boardPixels + 1));
}

void TBoardRenderer::ClearBoardImage(int cols)
{
    const int boardPixels = cols * CellPitch;
    FillShown({0, 0, boardPixels, boardPixels}, White & 0xFFFFFF);
    DrawGrid(cols);
}

void TBoardRenderer::DrawPreviewBall(TCellValue colour, int slot)
{
    std::vector<TCellValue>& history = PreviewHistory[slot];
    history.erase(std::remove(history.begin(), history.end(), colour), history.end());
    history.push_back(colour);
    PaintPreviewBall(colour, slot);
}

void TBoardRenderer::PaintPreviewBall(TCellValue colour, int slot)
{
    // The 25 x 25 sprite shrinks into a 24 x 24 slot; its white pixels are left out, so the
    // slot is never cleared and the previous ball shows through where the new one is white.
    const QImage& sprite = DeviceDots[colour];
    const int left = Device(slot * BallSize);
    const int width = Device(slot * BallSize + BallSize) - left;
    const int height = Device(BallSize);
    for (int y = 0; y < height; ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y * sprite.height() / height));
        QRgb* target = reinterpret_cast<QRgb*>(PreviewBitmap.scanLine(y)) + left;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source[x * sprite.width() / width];
            if ((pixel & 0xFFFFFF) != (White & 0xFFFFFF))
                target[x] = pixel;
        }
    }
}
