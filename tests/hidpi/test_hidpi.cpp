// The real window on screens of device pixel ratio 1, 2 and 3: board, preview, score, pictures and icon at
// the screen's resolution, and a game that survives moving between the two screens.
#include "MixedBlocks.h"
#include "WindowFixture.h"

#include "LCDLabel.h"
#include "ScaledPicture.h"
#include "uAbout.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

namespace {

QScreen* screenWithRatio(double ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// Puts the window on the screen and lets it repaint there, as a player dragging it across would.
void moveTo(QWidget& window, QScreen* screen)
{
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QImage onScreen(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture as premultiplied pixels at the given ratio: transparent pixels compare equal whatever
// colour they were stored with.
QImage pixels(const QImage& image, double ratio)
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    converted.setDevicePixelRatio(ratio);
    return converted;
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(screenWithRatio(1.0) && screenWithRatio(2.0) && screenWithRatio(3.0),
                 "the offscreen platform has a screen of each ratio");
    }

    // On the ratio-2 screen the board and the preview are drawn at 2x while their logical geometry
    // stays: the balls have edges finer than a logical pixel, and the screen shows the images 1:1.
    void boardAndPreviewAtRatioTwo()
    {
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        w.show();
        moveTo(w, screenWithRatio(2.0));
        f.newGame();
        QCOMPARE(w.pbGrid->geometry(), QRect(8, 8, 244, 244));
        QCOMPARE(w.Renderer().DevicePixelRatio(), 2.0);
        const QImage board = onScreen(w.pbGrid);
        QCOMPARE(board.size(), QSize(488, 488));
        QCOMPARE(board, w.Renderer().BoardBitmap.convertToFormat(QImage::Format_RGB32));
        // A dealt ball (cell 10 of the fixture's game) in device pixels, and its grid lines two pixels wide.
        const QRect ball(2 * (1 * 27 + 2), 2 * (1 * 27 + 2), 48, 48);
        QVERIFY(mixedBlocks(board, ball) > 20);
        // That it is the 2x drawing itself, pixel for pixel, ballsShowTheDrawingOfTheScreensRatio checks.
        for (int d = 0; d < 2; ++d) {
            QCOMPARE(board.pixel(2 * 27 + d, 100) | 0xFF000000, qRgb(0, 0, 0));
            QCOMPARE(board.pixel(100, 2 * 27 + d) | 0xFF000000, qRgb(0, 0, 0));
        }
        QCOMPARE(board.pixel(2 * 27 + 2, 100) | 0xFF000000, qRgb(255, 255, 255));
        const QImage preview = onScreen(w.pbTopBalls);
        QCOMPARE(preview.size(), QSize(144, 52));
        QVERIFY(mixedBlocks(preview, QRect(0, 0, 48, 48)) > 20);
        // The score is drawn at 2x too: its frame and dots cover whole device pixels.
        const QImage score = onScreen(w.lblScore);
        QCOMPARE(score.size(), QSize(148, 64));
        QCOMPARE(score.pixel(12, 12) | 0xFF000000, qRgb(255, 255, 255));  // top-left dot of '0' is unlit
        QCOMPARE(score.pixel(12 + 6, 12) | 0xFF000000, qRgb(128, 0, 0));  // dot (1, 2) lit, 4 x 4 device pixels
        QCOMPARE(score.pixel(12 + 9, 12 + 3) | 0xFF000000, qRgb(128, 0, 0));
    }

    // Every dealt ball on a screen of ratio 2 or 3 shows that ratio's own drawing of its sprite,
    // pixel for pixel, as the picture files hold it: not the 1x sprite blown up, however smoothly.
    void ballsShowTheDrawingOfTheScreensRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
    }
    void ballsShowTheDrawingOfTheScreensRatio()
    {
        QFETCH(double, ratio);
        const int scale = int(ratio);
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        w.show();
        moveTo(w, screenWithRatio(ratio));
        f.newGame();
        const QImage board = onScreen(w.pbGrid);
        QCOMPARE(board.size(), QSize(244 * scale, 244 * scale));
        int balls = 0;
        for (int cell = 0; cell < f.game().CellCount; ++cell) {
            const int colour = f.game().Board.Cells[cell];
            if (colour < 0)
                continue;
            ++balls;
            const QString file = QStringLiteral(ZENKLE_SPRITES_DIR "/ball%1@%2x.png").arg(colour).arg(scale);
            const QImage drawing = QImage(file).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(drawing.width() >= 24 * scale, qPrintable(file));
            // The 24 x 24 logical square at offset 2 of the cell; the sprite's last row and column are background.
            const TCellPos p = f.game().CellPos(cell);
            const QImage shown = board.copy((p.x * 27 + 2) * scale, (p.y * 27 + 2) * scale, 24 * scale, 24 * scale);
            QCOMPARE(shown, drawing.copy(0, 0, 24 * scale, 24 * scale));
        }
        QCOMPARE(balls, 5);
    }

    // A game in progress, with a ball selected, moved to a screen of ratio 2 and back: the board and
    // the preview show the same game at the new ratio, back at ratio 1 they are what they were, and
    // a turn played after the move looks as it does in a window that never moved.
    void movingBetweenScreensKeepsTheGame()
    {
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        w.show();
        moveTo(w, screenWithRatio(1.0));
        f.newGame();
        f.click(40);  // selects the ball on cell 40
        QCOMPARE(f.framedCells(), QList<int>{40});
        const QImage board = w.Renderer().BoardBitmap.copy();
        const QImage preview = w.Renderer().PreviewBitmap.copy();
        QCOMPARE(board.devicePixelRatio(), 1.0);

        moveTo(w, screenWithRatio(2.0));
        QCOMPARE(w.Renderer().DevicePixelRatio(), 2.0);  // redrawn by the window's own repaint
        const QImage fine = onScreen(w.pbGrid);
        QCOMPARE(fine.size(), QSize(488, 488));
        for (int cell = 0; cell < f.game().CellCount; ++cell) {
            const TCellPos p = f.game().CellPos(cell);
            const QRgb centre = fine.pixel(2 * (p.x * 27 + 13), 2 * (p.y * 27 + 13)) | 0xFF000000;
            QCOMPARE(centre != qRgb(255, 255, 255), f.game().Board.Cells[cell] >= 0);
            const QRgb ring = fine.pixel(2 * (p.x * 27 + 1), 2 * (p.y * 27 + 13)) | 0xFF000000;
            QCOMPARE(ring == qRgb(255, 0, 0), cell == 40);
        }

        moveTo(w, screenWithRatio(1.0));
        QCOMPARE(w.Renderer().BoardBitmap, board);
        QCOMPARE(w.Renderer().PreviewBitmap, preview);

        // The game goes on after a move: the selected ball travels to cell 41 on the fine screen.
        moveTo(w, screenWithRatio(2.0));
        f.Script = {7, 1, 20, 2, 30, 3, 50};
        f.click(41);
        QCOMPARE(f.game().Board.Cells[41], TCellValue(4));
        TWindowFixture stayed;
        stayed.Window->show();
        moveTo(*stayed.Window, screenWithRatio(1.0));
        stayed.newGame();
        stayed.click(40);
        stayed.Script = {7, 1, 20, 2, 30, 3, 50};
        stayed.click(41);
        moveTo(*stayed.Window, screenWithRatio(2.0));
        onScreen(stayed.Window.get());
        QCOMPARE(w.Renderer().BoardBitmap, stayed.Window->Renderer().BoardBitmap);
        QCOMPARE(w.Renderer().PreviewBitmap, stayed.Window->Renderer().PreviewBitmap);
    }

    // The dialogs' pictures and the window icon come from the 2x drawings, not from the 1x ones blown up.
    void picturesAndIconAtRatioTwo()
    {
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        for (const int scale : {1, 2, 3}) {
            const QImage icon = pixels(w.windowIcon().pixmap(QSize(32, 32), scale).toImage(), scale);
            QCOMPARE(icon.size(), QSize(32 * scale, 32 * scale));
            const QString drawing = scale == 1 ? QStringLiteral(":/icons/zenkle-32.png")
                                               : QStringLiteral(":/icons/zenkle-32@%1x.png").arg(scale);
            QCOMPARE(icon, pixels(QImage(drawing), scale));
        }

        TAboutBox about(nullptr);
        about.show();
        moveTo(about, screenWithRatio(2.0));
        auto* picture = about.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        QVERIFY(picture);
        onScreen(&about);
        QCOMPARE(picture->size(), QSize(24, 24));
        QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(pixels(picture->pixmap().toImage(), 2), pixels(QImage(":/pictures/violet-ball@2x.png"), 2));
    }

    // Ratios without a drawing of their own get the next larger drawing, smoothly scaled.
    void fractionalRatiosScaleTheNextLargerDrawing_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("side");
        QTest::newRow("1: its own drawing") << 1.0 << ":/pictures/green-ball.png" << 24;
        QTest::newRow("1.25: from 2x") << 1.25 << ":/pictures/green-ball@2x.png" << 30;
        QTest::newRow("1.5: from 2x") << 1.5 << ":/pictures/green-ball@2x.png" << 36;
        QTest::newRow("2: its own drawing") << 2.0 << ":/pictures/green-ball@2x.png" << 48;
        QTest::newRow("2.5: from 3x") << 2.5 << ":/pictures/green-ball@3x.png" << 60;
        QTest::newRow("3: its own drawing") << 3.0 << ":/pictures/green-ball@3x.png" << 72;
        QTest::newRow("4: from 3x, the largest") << 4.0 << ":/pictures/green-ball@3x.png" << 96;
    }
    void fractionalRatiosScaleTheNextLargerDrawing()
    {
        QFETCH(double, ratio);
        QFETCH(QString, source);
        QFETCH(int, side);
        const QImage picture = PictureForRatio(QStringLiteral(":/pictures/green-ball.png"), ratio);
        QCOMPARE(picture.size(), QSize(side, side));
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QImage drawing(source);
        drawing.setDevicePixelRatio(1);
        const QImage expected = drawing.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(pixels(picture, ratio), pixels(expected, ratio));
    }
};

int main(int argc, char** argv)
{
    // Two screens side by side, one of each ratio, on the offscreen platform.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "fine", "x": 1000, "y": 0, "width": 2000, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "finer", "x": 3000, "y": 0, "width": 3000, "height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 3}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
