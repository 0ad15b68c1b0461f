// Board and preview rendering: grid, sprites, the inverting selection frame and the preview slots, pixel by pixel.
#include "BoardRenderer.h"
#include "MixedBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <QtTest>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

// The pixels of a cell's frame ring, at offsets 1 and 26 from its top-left grid line.
QList<QPoint> ring(TCellPos cell)
{
    QList<QPoint> points;
    const int x0 = cell.x * 27, y0 = cell.y * 27;
    for (int k = 1; k <= 26; ++k)
        points << QPoint(x0 + k, y0 + 1) << QPoint(x0 + k, y0 + 26) << QPoint(x0 + 1, y0 + k)
               << QPoint(x0 + 26, y0 + k);
    return points;
}

QRgb at(const QImage& image, QPoint p)
{
    return image.pixel(p) | 0xFF000000;
}

// Ratios other than 1 that screens report: whole, and fractional ones drawn from a larger sprite.
void addRatios()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1.25") << 1.25;
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 3") << 3.0;
}

// One little game as the engine would draw it: balls, a framed ball, an erased cell, preview overlays.
void playSomeMoves(TBoardRenderer& r)
{
    r.ResizeBoard(11 * 27 + 1);
    r.ClearBoardImage(11);
    r.DrawBall({0, 0}, 1);
    r.DrawBall({4, 2}, 4);
    r.DrawBall({10, 10}, 6);
    r.ToggleCellFrame({4, 2}, 4);
    r.ToggleCellFrame({7, 3}, -1);
    r.DrawBall({5, 5}, 0);
    r.EraseCell({5, 5});
    r.DrawPreviewBall(1, 0);
    r.DrawPreviewBall(5, 0);
    r.DrawPreviewBall(1, 0);
    r.DrawPreviewBall(3, 2);
}

}  // namespace

class TestRenderer : public QObject {
    Q_OBJECT

private slots:
    // Each grid line runs from 0 up to but not including N x 27, so the very last pixel stays white.
    void gridLinesAtEveryPitch_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("9x9") << 9;
        QTest::newRow("11x11") << 11;
        QTest::newRow("15x15") << 15;
    }
    void gridLinesAtEveryPitch()
    {
        QFETCH(int, n);
        TBoardRenderer r;
        const int side = n * 27 + 1;
        r.ResizeBoard(side);
        r.ClearBoardImage(n);
        QCOMPARE(r.BoardBitmap.size(), QSize(side, side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool line = (y % 27 == 0 && x < n * 27) || (x % 27 == 0 && y < n * 27);
                if (at(r.BoardBitmap, {x, y}) != (line ? qRgb(0, 0, 0) : White))
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void ballCoversOffsetsTwoToTwentyFive_data()
    {
        QTest::addColumn<int>("colour");
        for (int c = 0; c < 7; ++c)
            QTest::addRow("colour %d", c) << c;
    }
    void ballCoversOffsetsTwoToTwentyFive()
    {
        QFETCH(int, colour);
        TBoardRenderer r;
        r.ClearBoardImage(9);
        const TCellPos cell{3, 5};
        r.DrawBall(cell, static_cast<TCellValue>(colour));
        const QImage& sprite = r.imgDots(colour);
        for (int dy = 0; dy < 27; ++dy) {
            for (int dx = 0; dx < 27; ++dx) {
                const QPoint p(cell.x * 27 + dx, cell.y * 27 + dy);
                const bool inBall = dx >= 2 && dx <= 25 && dy >= 2 && dy <= 25;
                const bool gridLine = dx == 0 || dy == 0;
                const QRgb expected = inBall     ? sprite.pixel(dx - 2, dy - 2) | 0xFF000000
                                      : gridLine ? qRgb(0, 0, 0)
                                                 : White;
                QCOMPARE(at(r.BoardBitmap, p), expected);
            }
        }
    }

    // The sprites: a lit disc of the ball's colour on white, with no pure white or pure yellow in it. The
    // colour is the body's, around the mark in the ball's middle.
    void spritesAreShadedBallsOfTheirColours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("average");
        const QList<QColor> table = {{28, 28, 28},   {32, 56, 160}, {70, 180, 120}, {172, 172, 172},
                                     {160, 90, 185}, {185, 55, 45}, {232, 205, 45}};
        const char* names[] = {"black", "blue", "green", "grey", "purple", "red", "yellow"};
        for (int c = 0; c < 7; ++c)
            QTest::newRow(names[c]) << c << table[c];
    }
    void spritesAreShadedBallsOfTheirColours()
    {
        QFETCH(int, colour);
        QFETCH(QColor, average);
        const QImage sprite = TBoardRenderer().imgDots(colour);
        QCOMPARE(sprite.size(), QSize(25, 25));
        long sum[3] = {}, count = 0, upperLeft = 0, lowerRight = 0;
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const QRgb p = sprite.pixel(x, y);
                const double distance = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (x == 24 || y == 24 || distance > 12.5) {
                    QCOMPARE(p | 0xFF000000, White);  // background and the 25th row and column
                    continue;
                }
                QVERIFY(qRgb(qRed(p), qGreen(p), qBlue(p)) != qRgb(255, 255, 0));
                if (distance <= 11)
                    QVERIFY(qRgb(qRed(p), qGreen(p), qBlue(p)) != White);
                const bool onMark = std::max(std::abs(x + 0.5 - 12), std::abs(y + 0.5 - 12)) <= 7;
                if (distance <= 11 && !onMark) {
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                    ++count;
                    const long brightness = qRed(p) + qGreen(p) + qBlue(p);
                    (x + y < 23 ? upperLeft : lowerRight) += x + y == 23 ? 0 : brightness;
                }
            }
        }
        QVERIFY(std::abs(sum[0] / count - average.red()) <= 10);
        QVERIFY(std::abs(sum[1] / count - average.green()) <= 10);
        QVERIFY(std::abs(sum[2] / count - average.blue()) <= 10);
        QVERIFY2(upperLeft > lowerRight, "lit from the upper left");
    }

    void twoFrameTogglesRestoreTheImage_data()
    {
        QTest::addColumn<int>("colour");
        QTest::newRow("empty cell") << -1;
        QTest::newRow("ball") << 4;
    }
    void twoFrameTogglesRestoreTheImage()
    {
        QFETCH(int, colour);
        TBoardRenderer r;
        r.ClearBoardImage(9);
        const TCellPos cell{8, 8};
        if (colour >= 0)
            r.DrawBall(cell, static_cast<TCellValue>(colour));
        const QImage before = r.BoardBitmap.copy();
        r.ToggleCellFrame(cell, static_cast<TCellValue>(colour));
        for (const QPoint& p : ring(cell))
            QCOMPARE(at(r.BoardBitmap, p), Red);
        QVERIFY(r.BoardBitmap != before);
        r.ToggleCellFrame(cell, static_cast<TCellValue>(colour));
        QCOMPARE(r.BoardBitmap, before);
    }

    void eraseRemovesTheFrameSoTheNextToggleDrawsIt()
    {
        TBoardRenderer r;
        r.ClearBoardImage(9);
        const TCellPos cell{0, 0};
        r.DrawBall(cell, 2);
        r.ToggleCellFrame(cell, 2);
        r.EraseCell(cell);
        for (int y = 1; y <= 26; ++y)
            for (int x = 1; x <= 26; ++x)
                QCOMPARE(at(r.BoardBitmap, {x, y}), White);
        QCOMPARE(at(r.BoardBitmap, {0, 0}), qRgb(0, 0, 0));
        QCOMPARE(at(r.BoardBitmap, {27, 27}), qRgb(0, 0, 0));
        r.ToggleCellFrame(cell, -1);
        for (const QPoint& p : ring(cell))
            QCOMPARE(at(r.BoardBitmap, p), Red);
    }

    // A slot is never cleared: the new ball is drawn over the old one, leaving out its white pixels.
    void previewSlotsShrinkTheSpritesAndKeepOldEdges()
    {
        TBoardRenderer r;
        for (int slot = 0; slot < 3; ++slot)
            r.DrawPreviewBall(static_cast<TCellValue>(slot + 1), slot);
        const QImage afterFirst = r.PreviewBitmap.copy();
        for (int y = 0; y < 26; ++y) {
            for (int x = 0; x < 72; ++x) {
                const QRgb p = at(r.PreviewBitmap, {x, y});
                if (y >= 24)
                    QCOMPARE(p, White);
                // The centre of each slot shows a ball of that slot's colour, not white.
                if (y == 12 && x % 24 == 12)
                    QVERIFY(p != White);
            }
        }
        r.DrawPreviewBall(5, 1);
        int changed = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 24; x < 48; ++x) {
                const QRgb shrunk = r.imgDots(5).pixel((x - 24) * 25 / 24, y * 25 / 24) | 0xFF000000;
                const QRgb now = at(r.PreviewBitmap, {x, y});
                if (shrunk == White) {
                    QCOMPARE(now, at(afterFirst, {x, y}));
                } else {
                    QCOMPARE(now, shrunk);
                    ++changed;
                }
            }
        }
        QVERIFY(changed > 400);
        // Slots 0 and 2 are untouched.
        QCOMPARE(r.PreviewBitmap.copy(0, 0, 24, 26), afterFirst.copy(0, 0, 24, 26));
        QCOMPARE(r.PreviewBitmap.copy(48, 0, 24, 26), afterFirst.copy(48, 0, 24, 26));
    }

    void resizingKeepsTheImageAndWhitensNewAreas()
    {
        TBoardRenderer r;
        r.ClearBoardImage(9);
        r.ResizeBoard(406);
        QCOMPARE(at(r.BoardBitmap, {243, 0}), qRgb(0, 0, 0));
        QCOMPARE(at(r.BoardBitmap, {300, 300}), White);
        QCOMPARE(at(r.BoardBitmap, {405, 405}), White);
    }
    // At every ratio and on every board the grid is sharp and even: each of its lines, across and
    // down, is the same whole number of device pixels wide (a fractional ratio rounded), nothing
    // grey lies beside them, and the cells between them differ by one device pixel at most. At
    // 1.25 and 1.5 rounding each logical pixel on its own would make some lines one pixel and
    // others two.
    void gridLinesEvenAtEveryRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lineWidth");
        const struct {
            double ratio;
            int lineWidth;
        } ratios[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}};
        for (const auto& [ratio, lineWidth] : ratios)
            for (const int n : {9, 11, 15})
                QTest::addRow("ratio %g, %d x %d", ratio, n, n) << ratio << n << lineWidth;
    }
    void gridLinesEvenAtEveryRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, n);
        QFETCH(int, lineWidth);
        TBoardRenderer r(ratio);
        const TDevicePixels device{ratio};
        r.ResizeBoard(n * 27 + 1);
        r.ClearBoardImage(n);
        const QImage& image = r.BoardBitmap;
        QCOMPARE(image.size(), QSize(device(n * 27 + 1), device(n * 27 + 1)));
        QCOMPARE(image.devicePixelRatio(), ratio);
        // The lines' device columns, read off a row through the first cells' middle, and rows alike.
        const auto lineRuns = [&](bool across) {
            QList<QPair<int, int>> runs;  // start, width
            const int middle = device(13);
            for (int i = 0; i < image.width(); ++i) {
                const bool black = at(image, across ? QPoint(i, middle) : QPoint(middle, i)) == qRgb(0, 0, 0);
                if (black && (runs.isEmpty() || runs.last().first + runs.last().second != i))
                    runs.append({i, 1});
                else if (black)
                    ++runs.last().second;
            }
            return runs;
        };
        const QList<QPair<int, int>> columns = lineRuns(true), rows = lineRuns(false);
        QCOMPARE(columns.size(), n + 1);
        QCOMPARE(rows, columns);
        QCOMPARE(columns.first().first, 0);
        QCOMPARE(columns.last().first + columns.last().second, image.width());
        int narrowest = image.width(), widest = 0;
        for (int i = 0; i <= n; ++i) {
            if (columns[i].second != lineWidth)
                QFAIL(qPrintable(QString("line %1 is %2 device pixels wide").arg(i).arg(columns[i].second)));
            if (i < n) {
                narrowest = std::min(narrowest, columns[i + 1].first - columns[i].first);
                widest = std::max(widest, columns[i + 1].first - columns[i].first);
            }
        }
        QVERIFY2(widest - narrowest <= 1,
                 qPrintable(QString("cells %1 to %2 device pixels apart").arg(narrowest).arg(widest)));
        // Every pixel is black on a line and white off it: the lines span the board, sharp.
        const auto onLine = [&](int v) {
            return std::any_of(columns.begin(), columns.end(),
                               [v](auto run) { return v >= run.first && v < run.first + run.second; });
        };
        const int lastLine = columns.last().first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool line = (onLine(y) && x < lastLine) || (onLine(x) && y < lastLine);
                if (at(image, {x, y}) != (line ? qRgb(0, 0, 0) : White))
                    QFAIL(qPrintable(QString("device pixel %1,%2").arg(x).arg(y)));
            }
    }

    // A ball sits in the middle of its cell at every ratio: as much white on its left as on its
    // right, above as below, to a device pixel, in the first cell, a middle one and the last.
    void ballsCentredInTheirCells_data()
    {
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            QTest::addRow("ratio %g", ratio) << ratio;
    }
    void ballsCentredInTheirCells()
    {
        QFETCH(double, ratio);
        TBoardRenderer r(ratio);
        r.ResizeBoard(15 * 27 + 1);
        r.ClearBoardImage(15);
        const QImage& image = r.BoardBitmap;
        const auto isLine = [&](int x, int y) { return at(image, {x, y}) == qRgb(0, 0, 0); };
        for (const int index : {0, 7, 14}) {
            const TCellPos cell{index, 14 - index};
            r.DrawBall(cell, 1);
            // The cell's inside, found from its lines in the image itself.
            QPoint probe(r.BoardPixels()(cell.x * 27 + 13), r.BoardPixels()(cell.y * 27 + 13));
            QRect inside;
            int x = probe.x(), y = probe.y();
            while (!isLine(x - 1, probe.y()))
                --x;
            inside.setLeft(x);
            for (x = probe.x(); !isLine(x + 1, probe.y());)
                ++x;
            inside.setRight(x);
            while (!isLine(probe.x(), y - 1))
                --y;
            inside.setTop(y);
            for (y = probe.y(); !isLine(probe.x(), y + 1);)
                ++y;
            inside.setBottom(y);
            QRect ball;
            for (y = inside.top(); y <= inside.bottom(); ++y)
                for (x = inside.left(); x <= inside.right(); ++x)
                    if (at(image, {x, y}) != White)
                        ball |= QRect(x, y, 1, 1);
            QVERIFY(!ball.isEmpty());
            const int left = ball.left() - inside.left(), right = inside.right() - ball.right();
            const int top = ball.top() - inside.top(), bottom = inside.bottom() - ball.bottom();
            QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1,
                     qPrintable(QString("cell %1: %2 left, %3 right, %4 above, %5 below")
                                    .arg(index)
                                    .arg(left)
                                    .arg(right)
                                    .arg(top)
                                    .arg(bottom)));
        }
    }

    // The ball comes from a sprite drawn for the ratio, placed at logical offset 2 of the cell: its
    // edge has as many steps as the screen has pixels, not the 1x picture's in blocks.
    void ballEdgeAtDeviceResolution_data() { addRatios(); }
    void ballEdgeAtDeviceResolution()
    {
        QFETCH(double, ratio);
        TBoardRenderer r(ratio);
        const TDevicePixels device{ratio};
        const TGridPixels& board = r.BoardPixels();
        r.ClearBoardImage(9);
        const TCellPos cell{3, 5};
        r.DrawBall(cell, 1);
        const QImage& sprite = r.DeviceDots(1);
        QCOMPARE(sprite.size(), QSize(device(25), device(25)));
        const QRect ball = board(QRect(cell.x * 27 + 2, cell.y * 27 + 2, 24, 24));
        for (int y = ball.top(); y <= ball.bottom(); ++y)
            for (int x = ball.left(); x <= ball.right(); ++x)
                QCOMPARE(at(r.BoardBitmap, {x, y}), sprite.pixel(x - ball.left(), y - ball.top()) | 0xFF000000);
        // Around the ball: the white frame ring and the black grid lines, each whole device pixels.
        const QRect interior = board(QRect(cell.x * 27 + 1, cell.y * 27 + 1, 26, 26));
        for (int x = interior.left(); x <= interior.right(); ++x) {
            QCOMPARE(at(r.BoardBitmap, {x, interior.top()}), White);
            QCOMPARE(at(r.BoardBitmap, {x, interior.top() - 1}), qRgb(0, 0, 0));
        }
        QVERIFY2(mixedBlocks(r.BoardBitmap, ball) > 20, "the ball's edge is drawn at device resolution");
        // Not the 1x sprite blown up: the drawing for the ratio differs from it.
        const QImage blownUp = r.imgDots(1).scaled(sprite.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(blownUp != sprite);
        // At a whole ratio the board shows that ratio's own drawing pixel for pixel, so no scaling of
        // another drawing, smooth or blocky, passes for it.
        if (ratio == std::floor(ratio)) {
            QImage drawing =
                QImage(QStringLiteral(":/sprites/ball1@%1x.png").arg(int(ratio))).convertToFormat(QImage::Format_RGB32);
            drawing.setDevicePixelRatio(1);
            QImage shown = r.BoardBitmap.copy(ball);
            shown.setDevicePixelRatio(1);
            QCOMPARE(shown, drawing.copy(0, 0, ball.width(), ball.height()));
        }
    }

    void frameRingAndDoubleToggleAtDeviceResolution_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("colour");
        for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
            QTest::addRow("ratio %g, empty cell", ratio) << ratio << -1;
            QTest::addRow("ratio %g, ball", ratio) << ratio << 4;
        }
    }
    void frameRingAndDoubleToggleAtDeviceResolution()
    {
        QFETCH(double, ratio);
        QFETCH(int, colour);
        TBoardRenderer r(ratio);
        const TGridPixels& board = r.BoardPixels();
        r.ClearBoardImage(9);
        const TCellPos cell{8, 7};
        if (colour >= 0)
            r.DrawBall(cell, static_cast<TCellValue>(colour));
        const QImage before = r.BoardBitmap.copy();
        r.ToggleCellFrame(cell, static_cast<TCellValue>(colour));
        const QRect outer = board(QRect(cell.x * 27 + 1, cell.y * 27 + 1, 26, 26));
        const QRect inner = board(QRect(cell.x * 27 + 2, cell.y * 27 + 2, 24, 24));
        for (int y = outer.top() - 1; y <= outer.bottom() + 1; ++y) {
            for (int x = outer.left() - 1; x <= outer.right() + 1; ++x) {
                const QPoint p(x, y);
                if (outer.contains(p) && !inner.contains(p))
                    QCOMPARE(at(r.BoardBitmap, p), Red);  // the ring, one logical pixel wide
                else
                    QCOMPARE(at(r.BoardBitmap, p), at(before, p));  // the grid and the ball untouched
            }
        }
        r.ToggleCellFrame(cell, static_cast<TCellValue>(colour));
        QCOMPARE(r.BoardBitmap, before);
        for (int y = 0; y < before.height(); ++y)
            QVERIFY(std::memcmp(r.BoardBitmap.constScanLine(y), before.constScanLine(y), before.width() * 4) == 0);
    }

    void previewAtDeviceResolution_data() { addRatios(); }
    void previewAtDeviceResolution()
    {
        QFETCH(double, ratio);
        TBoardRenderer r(ratio);
        const TDevicePixels device{ratio};
        QCOMPARE(r.PreviewBitmap.size(), QSize(device(72), device(26)));
        for (int slot = 0; slot < 3; ++slot)
            r.DrawPreviewBall(static_cast<TCellValue>(slot + 1), slot);
        for (int slot = 0; slot < 3; ++slot) {
            const QRect square = device(QRect(slot * 24, 0, 24, 24));
            QVERIFY(at(r.PreviewBitmap, square.center()) != White);
            QVERIFY2(mixedBlocks(r.PreviewBitmap, square) > 20,
                     "the preview ball's edge is drawn at device resolution");
        }
        // The two rows under the slots are never drawn.
        for (int y = device(24); y < device(26); ++y)
            for (int x = 0; x < r.PreviewBitmap.width(); ++x)
                QCOMPARE(at(r.PreviewBitmap, {x, y}), White);
    }

    // A window moved to a screen of another ratio draws its images again: the board and the preview
    // show what they showed, as if drawn at the new ratio all along, and moving back restores them
    // bit for bit.
    void changingTheRatioKeepsThePicture_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("1 to 2") << 1.0 << 2.0;
        QTest::newRow("2 to 1") << 2.0 << 1.0;
        QTest::newRow("1 to 1.5") << 1.0 << 1.5;
        QTest::newRow("3 to 1.25") << 3.0 << 1.25;
    }
    void changingTheRatioKeepsThePicture()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        TBoardRenderer moved(from);
        playSomeMoves(moved);
        const QImage boardBefore = moved.BoardBitmap.copy();
        const QImage previewBefore = moved.PreviewBitmap.copy();
        moved.SetDevicePixelRatio(to);
        TBoardRenderer drawnThere(to);
        playSomeMoves(drawnThere);
        QCOMPARE(moved.BoardBitmap.devicePixelRatio(), to);
        QCOMPARE(moved.BoardBitmap, drawnThere.BoardBitmap);
        QCOMPARE(moved.PreviewBitmap, drawnThere.PreviewBitmap);
        moved.SetDevicePixelRatio(from);
        QCOMPARE(moved.BoardBitmap, boardBefore);
        QCOMPARE(moved.PreviewBitmap, previewBefore);
    }

    // The drawings for 2x and 3x are the 1x ball on a finer grid: the same colours on average.
    void spritesForEveryRatioAreTheSameBall_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("colour");
        for (const double ratio : {1.5, 2.0, 3.0})
            for (int c = 0; c < 7; ++c)
                QTest::addRow("ratio %g, colour %d", ratio, c) << ratio << c;
    }
    void spritesForEveryRatioAreTheSameBall()
    {
        QFETCH(double, ratio);
        QFETCH(int, colour);
        TBoardRenderer r(ratio);
        const QImage small = r.imgDots(colour);
        const QImage large = r.DeviceDots(colour);
        const auto average = [](const QImage& image, double scale) {
            double sum[3] = {};
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (std::hypot((x + 0.5) / scale - 12, (y + 0.5) / scale - 12) <= 10) {
                        const QRgb p = image.pixel(x, y);
                        sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                        ++count;
                    }
            return std::array<double, 3>{sum[0] / count, sum[1] / count, sum[2] / count};
        };
        const auto a = average(small, 1), b = average(large, ratio);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::abs(a[c] - b[c]) <= 6,
                     qPrintable(QString("channel %1: %2 at 1x, %3 here").arg(c).arg(a[c]).arg(b[c])));
        // Outside the disc, and in the last logical row and column, the sprite is white.
        QCOMPARE(large.pixel(large.width() - 1, large.height() / 2) | 0xFF000000, White);
        QCOMPARE(large.pixel(0, 0) | 0xFF000000, White);
    }
};

QTEST_MAIN(TestRenderer)
#include "test_renderer.moc"
