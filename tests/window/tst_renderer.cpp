// Board and preview rendering: grid, sprites, the inverting selection frame and the preview slots, pixel by pixel.
#include "BoardRenderer.h"

#include <QtTest>

namespace {

// qRgb gives full alpha, so these constants compare equal only to pixels whose alpha has been
// forced opaque, as at() does.
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

// The pixels of a cell's frame ring, at offsets 1 and 26 from its top-left grid line.
QList<QPoint> ring(TCellPos cell)
{
    // The four corners come up twice each, so the 104 points cover 100 distinct pixels. That is
    // harmless while callers only read them. For cell {8,8} the origin is 216,216 and the ring
    // lies on rows and columns 217 and 242.
    QList<QPoint> points;
    const int x0 = cell.x * 27, y0 = cell.y * 27;
    for (int k = 1; k <= 26; ++k)
        points << QPoint(x0 + k, y0 + 1) << QPoint(x0 + k, y0 + 26) << QPoint(x0 + 1, y0 + k) << QPoint(x0 + 26, y0 + k);
    return points;
}

// Forcing the alpha byte to 0xFF makes comparisons depend on colour alone, whatever the image
// keeps in that byte.
QRgb at(const QImage& image, QPoint p) { return image.pixel(p) | 0xFF000000; }

}  // namespace

// Checks the renderer by drawing into its public images and reading the pixels back against
// positions worked out from a 27-pixel cell pitch. Qt Test runs each private slot as a test and
// feeds it the rows of the slot with the same name plus _data. Each test builds its own renderer,
// so no drawing carries over and the tests do not depend on their order. Board tests call
// ClearBoardImage first, because balls and frames are checked against a fresh grid.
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
        // One extra pixel holds the closing grid line: 9 cells need 244 pixels, 15 need 406.
        const int side = n * 27 + 1;
        r.ResizeBoard(side);
        r.ClearBoardImage(n);
        QCOMPARE(r.BoardBitmap.size(), QSize(side, side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // For n = 9, pixel 243,0 is black because it starts the last vertical line, while
                // 243,243 is excluded by both bounds and must be white.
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
        const QImage& sprite = r.imgDots[colour];
        for (int dy = 0; dy < 27; ++dy) {
            for (int dx = 0; dx < 27; ++dx) {
                const QPoint p(cell.x * 27 + dx, cell.y * 27 + dy);
                // Offsets 2 to 25 take sprite pixels 0 to 23, so the sprite's 25th row and column
                // never reach the board. Offsets 1 and 26 stay white, leaving room for the
                // selection frame.
                const bool inBall = dx >= 2 && dx <= 25 && dy >= 2 && dy <= 25;
                const bool gridLine = dx == 0 || dy == 0;
                const QRgb expected = inBall ? sprite.pixel(dx - 2, dy - 2) | 0xFF000000 : gridLine ? qRgb(0, 0, 0) : White;
                QCOMPARE(at(r.BoardBitmap, p), expected);
            }
        }
    }

    // The sprites: a lit disc of the ball's colour on white, with no pure white or pure yellow in it.
    void spritesAreShadedBallsOfTheirColours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("average");
        // Rows are indexed by colour number and must stay in the same order as the names below.
        const QList<QColor> table = {{28, 28, 28}, {44, 82, 166}, {73, 157, 126}, {165, 165, 165},
                                     {168, 116, 168}, {161, 71, 61}, {173, 159, 44}};
        const char* names[] = {"black", "blue", "green", "grey", "purple", "red", "yellow"};
        for (int c = 0; c < 7; ++c)
            QTest::newRow(names[c]) << c << table[c];
    }
    void spritesAreShadedBallsOfTheirColours()
    {
        QFETCH(int, colour);
        QFETCH(QColor, average);
        // Held by value because the renderer is a temporary that is destroyed at the end of this
        // statement.
        const QImage sprite = TBoardRenderer().imgDots[colour];
        QCOMPARE(sprite.size(), QSize(25, 25));
        long sum[3] = {}, count = 0, upperLeft = 0, lowerRight = 0;
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const QRgb p = sprite.pixel(x, y);
                // Measured from the pixel's centre to 12,12, the middle of the 24-pixel disc.
                // Pixel 0,0 is about 16.3 away and must be white. Pixel 23,12 is about 11.5 away,
                // in the edge band between 11 and 12.5, where blending with white is tolerated and
                // nothing is averaged.
                const double distance = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (x == 24 || y == 24 || distance > 12.5) {
                    QCOMPARE(p | 0xFF000000, White);  // background and the 25th row and column
                    continue;
                }
                QVERIFY(qRgb(qRed(p), qGreen(p), qBlue(p)) != qRgb(255, 255, 0));
                if (distance <= 11) {
                    QVERIFY(qRgb(qRed(p), qGreen(p), qBlue(p)) != White);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                    ++count;
                    // The diagonal x + y = 23 splits the disc into mirrored halves with equally
                    // many pixels, so the plain sums can be compared. Pixels on the diagonal add
                    // 0.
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
        // The last cell of the 9x9 board, where the frame comes closest to the image's edge.
        const TCellPos cell{8, 8};
        if (colour >= 0)
            r.DrawBall(cell, static_cast<TCellValue>(colour));
        // A deep copy, so later drawing on the board cannot alter the reference.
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
        // The grid crossings at two opposite corners of the cell must survive the erase, which may
        // clear only offsets 1 to 26.
        QCOMPARE(at(r.BoardBitmap, {0, 0}), qRgb(0, 0, 0));
        QCOMPARE(at(r.BoardBitmap, {27, 27}), qRgb(0, 0, 0));
        // Toggling inverts the frame's state, so a red ring here proves that the erase left no
        // frame behind; otherwise this call would remove one.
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
                // The integer division maps offsets 0 to 23 to themselves (23 * 25 / 24 is 23), so
                // the sprite's white last row and column are never sampled.
                const QRgb shrunk = r.imgDots[5].pixel((x - 24) * 25 / 24, y * 25 / 24) | 0xFF000000;
                const QRgb now = at(r.PreviewBitmap, {x, y});
                if (shrunk == White) {
                    // A white sprite pixel counts as transparent, so the ball drawn earlier in
                    // this slot must still show here.
                    QCOMPARE(now, at(afterFirst, {x, y}));
                } else {
                    QCOMPARE(now, shrunk);
                    ++changed;
                }
            }
        }
        // Counts the new ball's non-white pixels, whether or not their colour differs from before.
        // A 24-pixel disc covers about 452, so the limit catches a sprite that is mostly white,
        // for which the loop would prove little.
        QVERIFY(changed > 400);
        // Slots 0 and 2 are untouched.
        QCOMPARE(r.PreviewBitmap.copy(0, 0, 24, 26), afterFirst.copy(0, 0, 24, 26));
        QCOMPARE(r.PreviewBitmap.copy(48, 0, 24, 26), afterFirst.copy(48, 0, 24, 26));
    }

    void resizingKeepsTheImageAndWhitensNewAreas()
    {
        TBoardRenderer r;
        r.ClearBoardImage(9);
        // Grows the board to the 15x15 size without clearing it again, so the old 9x9 grid, which
        // ends at 243, must remain and everything beyond it must be white.
        r.ResizeBoard(406);
        QCOMPARE(at(r.BoardBitmap, {243, 0}), qRgb(0, 0, 0));
        QCOMPARE(at(r.BoardBitmap, {300, 300}), White);
        QCOMPARE(at(r.BoardBitmap, {405, 405}), White);
    }
};

// Supplies main(), which creates the application object and runs the slots. The generated moc code
// is included after the class because Q_OBJECT is used in a source file.
QTEST_MAIN(TestRenderer)
#include "tst_renderer.moc"
