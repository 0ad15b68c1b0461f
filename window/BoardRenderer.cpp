// Drawing the board and the preview strip into their off-screen images, at the screen's pixel ratio.
#include "BoardRenderer.h"

#include "ScaledPicture.h"

#include <algorithm>
#include <QVarLengthArray>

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

// Fills a rectangle of `rows` rows of `width` values, `pitch` values apart: the first row value by
// value, the others copied from it, which the library does a block at a time.
void FillRows(quint32* first, qsizetype pitch, int width, int rows, quint32 value)
{
    std::fill_n(first, width, value);
    for (int row = 1; row < rows; ++row)
        std::copy_n(first, width, first + row * pitch);
}

QString SpriteResource(int colour)
{
    return QStringLiteral(":/sprites/ball%1.png").arg(colour);
}

}  // namespace

TBoardRenderer::TBoardRenderer(double devicePixelRatio)
{
    Device.Ratio = devicePixelRatio;
    Side = 9 * CellPitch + 1;
    Shown.assign(std::size_t(Side) * Side, White & 0xFFFFFF);
    BoardBitmap = WhiteImage({Device(Side), Device(Side)}, Device.Ratio);
    Grid = GridFor(Side);
    PreviewBitmap = WhiteImage({Device(PreviewWidth), Device(PreviewHeight)}, Device.Ratio);
}

TGridPixels TBoardRenderer::GridFor(int side) const
{
    return TGridPixels(Device.Ratio, (side - 1) / CellPitch, CellPitch, Device(side));
}

const QImage& TBoardRenderer::imgDots(TCellValue colour) const
{
    // Decoded when first drawn: the board starts empty, so the window shows without them.
    QImage& sprite = Sprites[colour];
    if (sprite.isNull())
        sprite = QImage(SpriteResource(colour)).convertToFormat(QImage::Format_RGB32);
    return sprite;
}

const QImage& TBoardRenderer::DeviceDots(TCellValue colour) const
{
    QImage& sprite = DeviceSprites[colour];
    if (sprite.isNull())
        sprite = Device.Ratio == 1.0
                     ? imgDots(colour)
                     : PictureForRatio(SpriteResource(colour), Device.Ratio).convertToFormat(QImage::Format_RGB32);
    return sprite;
}

void TBoardRenderer::SetDevicePixelRatio(double ratio)
{
    if (ratio <= 0 || ratio == Device.Ratio)
        return;
    Device.Ratio = ratio;
    DeviceSprites = {};
    BoardBitmap = WhiteImage({Device(Side), Device(Side)}, ratio);
    Grid = GridFor(Side);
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
    Grid = GridFor(side);
    RenderBoard(QRect(0, 0, kept, kept));
}

void TBoardRenderer::FillShown(const QRect& logical, TShown shown)
{
    const QRect area = logical & QRect(0, 0, Side, Side);
    if (area.isEmpty())
        return;
    TShown* const first = Shown.data() + std::ptrdiff_t(area.top()) * Side + area.left();
    FillRows(first, Side, area.width(), area.height(), shown);
}

void TBoardRenderer::PaintRun(const QRect& device, TShown shown, QPoint cellOrigin)
{
    uchar* const bits = BoardBitmap.bits();
    const qsizetype stride = BoardBitmap.bytesPerLine();
    const auto deviceRow = [&](int dy) { return reinterpret_cast<QRgb*>(bits + dy * stride) + device.left(); };
    const int width = device.width();
    if (!(shown & SpriteBit)) {
        if (!device.isEmpty())
            FillRows(deviceRow(device.top()), stride / qsizetype(sizeof(QRgb)), width, device.height(),
                     0xFF000000 | shown);
        return;
    }
    // The sprite's top-left lies at offset 2 of the cell; its device pixels follow from there.
    // Device pixels it does not reach, at ratios where it falls short of the cell, are white.
    const QImage& sprite = DeviceDots(TCellValue(shown & ~SpriteBit));
    const int spriteLeft = Grid(cellOrigin.x() + 2), spriteTop = Grid(cellOrigin.y() + 2);
    const int spriteWidth = sprite.width(), spriteHeight = sprite.height();
    const int skip = std::clamp(spriteLeft - device.left(), 0, width);
    const int copied = std::clamp(spriteLeft + spriteWidth - device.left(), skip, width) - skip;
    const uchar* const spriteBits = sprite.constBits();
    const qsizetype spriteStride = sprite.bytesPerLine();
    for (int dy = device.top(); dy <= device.bottom(); ++dy) {
        QRgb* const target = deviceRow(dy);
        const int sy = dy - spriteTop;
        if (sy < 0 || sy >= spriteHeight) {
            std::fill_n(target, width, 0xFF000000 | White);
            continue;
        }
        const QRgb* const source =
            reinterpret_cast<const QRgb*>(spriteBits + sy * spriteStride) + (device.left() + skip - spriteLeft);
        std::fill_n(target, skip, 0xFF000000 | White);
        std::copy_n(source, copied, target + skip);
        std::fill_n(target + skip + copied, width - skip - copied, 0xFF000000 | White);
    }
}

void TBoardRenderer::RenderBoard(const QRect& logical)
{
    const QRect area = logical & QRect(0, 0, Side, Side);
    // A run of one plain colour, or of one ball's pixels (a ball never spans two cells), is drawn in
    // one go, so a row costs a few fills and copies rather than a call per pixel.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int deviceTop = Grid(y), deviceHeight = Grid(y + 1) - deviceTop;
        const TShown* const row = Shown.data() + std::ptrdiff_t(y) * Side;
        for (int start = area.left(), end = start; start <= area.right(); start = end) {
            const TShown shown = row[start];
            end = int(std::find_if(row + start + 1, row + area.right() + 1, [shown](TShown s) { return s != shown; }) -
                      row);
            const QRect device(Grid(start), deviceTop, Grid(end) - Grid(start), deviceHeight);
            PaintRun(device, shown, {start - start % CellPitch, y - y % CellPitch});
        }
    }
}

void TBoardRenderer::Fill(const QRect& logical, TShown shown, QPoint cellOrigin)
{
    FillShown(logical, shown);
    PaintRun(Grid(logical & QRect(0, 0, Side, Side)), shown, cellOrigin);
}

void TBoardRenderer::DrawBall(TCellPos cell, TCellValue colour)
{
    // The 25th row and column of a sprite are background only; the whole 24 x 24 square is copied,
    // white corners included, so a ball always replaces what the cell showed.
    const QPoint origin(cell.x * CellPitch, cell.y * CellPitch);
    Fill(QRect(origin + QPoint(2, 2), QSize(BallSize, BallSize)), SpriteBit | TShown(colour), origin);
}

void TBoardRenderer::EraseCell(TCellPos cell)
{
    const QPoint origin(cell.x * CellPitch, cell.y * CellPitch);
    Fill(QRect(origin + QPoint(1, 1), QSize(26, 26)), White & 0xFFFFFF, origin);
}

void TBoardRenderer::ToggleCellFrame(TCellPos cell, TCellValue colour)
{
    // NOT (pen XOR pixel): red on white and white on red, so a second toggle restores the image.
    // The ring is four disjoint strips so no pixel is inverted twice. The inversion is made on the
    // logical picture and drawn from it, so every device pixel of a ring pixel turns alike.
    const int x0 = cell.x * CellPitch;
    const int y0 = cell.y * CellPitch;
    const QRect strips[] = {
        {x0 + 1, y0 + 1, 26, 1}, {x0 + 1, y0 + 26, 26, 1}, {x0 + 1, y0 + 2, 1, 24}, {x0 + 26, y0 + 2, 1, 24}};
    for (const QRect& strip : strips) {
        const QRect area = strip & QRect(0, 0, Side, Side);
        if (area.isEmpty())
            continue;
        const TShown first =
            ~(FrameRed ^ (0xFF000000 | Shown[std::size_t(area.top()) * Side + area.left()])) & 0xFFFFFF;
        bool uniform = true;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                TShown& shown = Shown[std::size_t(y) * Side + x];
                // The ring never holds a sprite pixel: sprites sit at offsets 2 to 25.
                shown = ~(FrameRed ^ (0xFF000000 | shown)) & 0xFFFFFF;
                uniform = uniform && shown == first;
            }
        }
        // A strip of one colour, as a ring always is in play, is one fill; a mixed one is drawn pixel run by run.
        if (uniform)
            PaintRun(Grid(area), first, {x0, y0});
        else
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
    const QImage& sprite = DeviceDots(colour);
    const int left = Device(slot * BallSize);
    const int width = Device(slot * BallSize + BallSize) - left;
    const int height = Device(BallSize);
    const int spriteHeight = sprite.height();
    // Which sprite column each slot column shows, worked out once rather than divided per pixel.
    QVarLengthArray<int, 128> columns(width);
    for (int x = 0; x < width; ++x)
        columns[x] = x * sprite.width() / width;
    uchar* const bits = PreviewBitmap.bits();
    const qsizetype stride = PreviewBitmap.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(sprite.constScanLine(y * spriteHeight / height));
        QRgb* target = reinterpret_cast<QRgb*>(bits + y * stride) + left;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source[columns[x]];
            if ((pixel & 0xFFFFFF) != (White & 0xFFFFFF))
                target[x] = pixel;
        }
    }
}
