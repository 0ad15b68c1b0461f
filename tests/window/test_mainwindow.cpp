// The main window: its start-up state and layout per level, the menu's texts and its Alt+G, and turns driven by mouse events on the board.
#include "WindowFixture.h"

#include "DialogTestKit.h"

#include "FileStore.h"
#include "LCDLabel.h"
#include "SoundFiles.h"
#include "uNewHighScore.h"

#include <optional>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(QList<int>)

namespace {

// Counts the paint events a widget receives, and keeps the region each one paints.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;
    QList<QRegion> Regions;
    // Runs as each paint arrives, before the widget paints.
    std::function<void()> OnPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            Regions << static_cast<QPaintEvent*>(event)->region();
            if (OnPaint)
                OnPaint();
        }
        return false;
    }
};

// The inside of a 9 x 9 board's cell, within its grid lines: a ball with its frame ring.
QRegion cellInside(int cell)
{
    return QRect(cell % 9 * 27 + 1, cell / 9 * 27 + 1, 26, 26);
}

// Holds the key events the window system delivers and hands them back later, posted to the object each
// was meant for, as Qt's bridge to a listening screen reader does until the screen reader has seen them.
// Shortcuts are matched before it: a menu's mnemonic acts at once, as under the real bridge.
class TKeyHolder : public QObject {
public:
    TKeyHolder() { qApp->installEventFilter(this); }
    void HandBack()
    {
        for (auto& [target, event] : std::exchange(Held, {}))
            if (target)
                QCoreApplication::postEvent(target, event.release());
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        Held.emplace_back(watched, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->text()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> Held;
};

// A key as the window system delivers it: to the open popup, which has the keyboard, else to the window.
void windowSystemKey(QWidget& window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* popup = QApplication::activePopupWidget();
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(u'a' + (key - Qt::Key_A))) : QString();
    qt_handleKeyEvent((popup ? popup : &window)->windowHandle(), type, key, modifiers, text);
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsOnAnEmptyBeginnerBoard()
    {
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        QCOMPARE(w.windowTitle(), QString("Zenkle! v1.14"));
        QVERIFY(w.mnuGameLevel[0]->isChecked());
        QCOMPARE(w.lblScore->Caption(), QString("0"));
        QCOMPARE(w.lblScore->geometry(), QRect(8, 5, 74, 32));
        QCOMPARE(w.Renderer().PreviewBitmap.size(), QSize(72, 26));
        QVERIFY(std::all_of(w.Renderer().PreviewBitmap.constBits(),
                            w.Renderer().PreviewBitmap.constBits() + w.Renderer().PreviewBitmap.sizeInBytes(),
                            [](uchar byte) { return byte == 0xFF; }));
        QCOMPARE(f.game().Board.NextColors, (std::array<TCellValue, 3>{0, 0, 0}));
        // Every press is refused with the refusal sound until a game starts.
        f.click(40);
        f.click(0);
        QCOMPARE(f.Sounds, (QStringList{"Wave2", "Wave2"}));
        QVERIFY(f.framedCells().isEmpty());
    }

    void layoutFollowsTheLevel_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("lineLength");
        QTest::newRow("Beginner") << 1 << 244 << 5;
        QTest::newRow("Intermediate") << 2 << 298 << 6;
        QTest::newRow("Expert") << 3 << 406 << 8;
    }
    void layoutFollowsTheLevel()
    {
        QFETCH(int, tag);
        QFETCH(int, side);
        QFETCH(int, lineLength);
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        f.newGame();
        const QImage preview = w.Renderer().PreviewBitmap.copy();
        QAction* items[] = {w.mnuGameLevel[0], w.mnuGameLevel[1], w.mnuGameLevel[2]};
        items[tag - 1]->trigger();
        QVERIFY(items[tag - 1]->isChecked());
        QCOMPARE(std::count_if(std::begin(items), std::end(items), [](QAction* a) { return a->isChecked(); }), 1);
        QCOMPARE(f.game().Level, tag);
        QCOMPARE(f.game().LineLength, lineLength);
        QCOMPARE(w.pbGrid->geometry(), QRect(8, 8, side, side));
        QCOMPARE(w.Renderer().BoardBitmap.size(), QSize(side, side));
        // The panel sits 4 pixels under the board at the left, 244 wide; 9 pixels of margin right of the board.
        QCOMPARE(w.Panel1->geometry(), QRect(8, 8 + side + 4, 244, 41));
        QCOMPARE(w.pbTopBalls->geometry(), QRect(86, 9, 72, 26));
        QCOMPARE(w.centralWidget()->size(), QSize(side + 17, side + 55));
        QVERIFY(w.minimumSize() == w.maximumSize());
        // The level change empties the board but leaves the preview as it was.
        QCOMPARE(f.game().Board.FreeCells, f.game().CellCount);
        QCOMPARE(w.lblScore->Caption(), QString("0"));
        QCOMPARE(w.Renderer().PreviewBitmap, preview);
    }

    void instructionsShowTheRulesInFiveParagraphs()
    {
        TWindowFixture f;
        QString text;
        DialogTestKit::AnswerNextMessageBox([&](QMessageBox& box) { text = box.text(); });
        f.Window->mnuGameRulesClick();
        QCOMPARE(text, TfrmMain::InstructionsText);
        const QStringList paragraphs = text.split("\n\r\n\r");
        QCOMPARE(paragraphs.size(), 5);
        QVERIFY(paragraphs[0].startsWith("The rules for this game are very simple.") &&
                paragraphs[0].endsWith("filled up. "));
        QVERIFY(paragraphs[1].endsWith("bonus points you get. "));
        QCOMPARE(paragraphs[4], QString("Good Luck!"));
    }

    void menuCaptionsAndShortcuts()
    {
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        QCOMPARE(w.menuBar()->actions().first()->text(), QString("&Game"));
        QCOMPARE(w.mnuGameNew->text(), QString("&New"));
        QCOMPARE(w.mnuGameNew->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(w.mnuGameRules->text(), QString("&Instructions..."));
        QCOMPARE(w.mnuGameAbout->text(), QString("&About..."));
        QCOMPARE(w.Hig1->text(), QString("&High Scores..."));
        QCOMPARE(w.mnuGameLevel[1]->text(), QString("Inter&mediate (11x11)"));
        QCOMPARE(w.mnuGameExit->text(), QString("E&xit"));
        QCOMPARE(w.mnuGameExit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    }

    // Each row: how the Game menu is opened, and when keys reach the window if a screen reader's bridge
    // holds them ("none": no bridge, at once; "prompt": each before the next key is typed; "late": after
    // the whole chord).
    void gameMenuStaysOpenUntilAltIsPressedAgain_data()
    {
        QTest::addColumn<bool>("byMnemonic");
        QTest::addColumn<QString>("bridge");
        QTest::newRow("Alt+G, no bridge") << true << "none";
        QTest::newRow("Alt+G, bridge answers at once") << true << "prompt";
        QTest::newRow("Alt+G, bridge answers after the chord") << true << "late";
        QTest::newRow("click, no bridge") << false << "none";
        QTest::newRow("click, bridge answers late") << false << "late";
    }

    void gameMenuStaysOpenUntilAltIsPressedAgain()
    {
        QFETCH(bool, byMnemonic);
        QFETCH(QString, bridge);
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QAction* const title = w.menuBar()->actions().first();
        QMenu* const menu = title->menu();
        std::optional<TKeyHolder> holder;
        if (bridge != "none")
            holder.emplace();
        const auto type = [&](const QList<std::tuple<QEvent::Type, Qt::Key, Qt::KeyboardModifiers>>& keys) {
            for (const auto& [event, key, modifiers] : keys) {
                windowSystemKey(w, event, key, modifiers);
                if (bridge == "prompt")
                    holder->HandBack();
            }
            if (holder)
                holder->HandBack();
        };

        if (byMnemonic) {
            type({{QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier},
                  {QEvent::KeyPress, Qt::Key_G, Qt::AltModifier},
                  {QEvent::KeyRelease, Qt::Key_G, Qt::AltModifier},
                  {QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier}});
        } else {
            QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, w.menuBar()->actionGeometry(title).center());
        }
        QVERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);

        // Alt pressed anew closes the menu, as it does in every menu of the desktop.
        type({{QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier}, {QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier}});
        QVERIFY(!menu->isVisible());
    }

    // Each row: mouse events on the board after the opening deal, then the selection, the framed
    // cells and the refusal sounds. "p40" presses the centre of cell 40, "r@243,13" releases at a pixel.
    void turnControllerStates_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("framed");
        QTest::addColumn<int>("refusals");
        QTest::newRow("press on an empty cell with nothing selected") << "p2 r2" << -1 << QList<int>{} << 1;
        QTest::newRow("press on the closing grid line") << "p@243,13 r@243,13" << -1 << QList<int>{} << 0;
        QTest::newRow("release without a press") << "r40" << -1 << QList<int>{} << 0;
        QTest::newRow("click on a ball selects it") << "p40 r40" << 40 << QList<int>{40} << 0;
        QTest::newRow("ball held is framed") << "p40" << -1 << QList<int>{40} << 0;
        QTest::newRow("pressing the selected ball does nothing") << "p40 r40 p40 r40" << 40 << QList<int>{40} << 0;
        QTest::newRow("selecting another ball") << "p40 r40 p80 r80" << 80 << QList<int>{80} << 0;
        QTest::newRow("press withdrawn onto another cell") << "p40 r41" << -1 << QList<int>{} << 0;
        QTest::newRow("press withdrawn keeps the selection") << "p40 r40 p80 r2" << 40 << QList<int>{40} << 0;
        QTest::newRow("press withdrawn outside the board") << "p40 r40 p80 r@-5,300" << 40 << QList<int>{40} << 0;
        QTest::newRow("unreachable empty cell is refused") << "p40 r40 p0 r0" << 40 << QList<int>{40} << 1;
        QTest::newRow("reachable empty cell held is framed") << "p40 r40 p41" << 40 << QList<int>{40, 41} << 0;
        QTest::newRow("reachable empty cell withdrawn") << "p40 r40 p41 r42" << 40 << QList<int>{40} << 0;
        QTest::newRow("a second press while held is ignored") << "p40 p80 r40" << 40 << QList<int>{40} << 0;
        QTest::newRow("a second button's press is ignored, either release completes")
            << "p40 P80 R40" << 40 << QList<int>{40} << 0;
    }
    void turnControllerStates()
    {
        QFETCH(QString, events);
        QFETCH(int, selected);
        QFETCH(QList<int>, framed);
        QFETCH(int, refusals);
        TWindowFixture f;
        f.newGame();
        for (const QString& event : events.split(' ')) {
            const QString where = event.mid(1);
            const QPoint at = where.startsWith('@')
                                  ? QPoint(where.mid(1).section(',', 0, 0).toInt(), where.section(',', 1).toInt())
                                  : f.centre(where.toInt());
            const Qt::MouseButton button = event[0].isUpper() ? Qt::RightButton : Qt::LeftButton;
            if (event[0].toLower() == 'p')
                f.press(at, button);
            else
                f.release(at, button);
        }
        QCOMPARE(f.game().SelectedCell, selected);
        QCOMPARE(f.framedCells(), framed);
        QCOMPARE(f.Sounds.count("Wave2"), refusals);
        QVERIFY(f.Pauses.empty());
    }

    void moveThatClearsNothingDealsThree()
    {
        TWindowFixture f;
        f.newGame();
        f.click(40);
        f.click(44);
        QCOMPARE(f.game().Board.Cells[44], TCellValue(4));
        QCOMPARE(f.game().Board.Cells[40], TCellValue(-1));
        QCOMPARE(f.game().SelectedCell, -1);
        QCOMPARE(f.game().Board.FreeCells, 81 - 5 - 3);
        QCOMPARE(f.Pauses, (std::vector<int>{50, 50, 50, 50, 100, 100, 100}));
        QVERIFY(f.framedCells().isEmpty());
        QVERIFY(f.Sounds.isEmpty());
        // The board image shows the ball in its new cell and none in the old.
        const QImage& board = f.Window->Renderer().BoardBitmap;
        QCOMPARE(board.pixel(f.centre(44)), f.Window->Renderer().imgDots(4).pixel(11, 11));
        QCOMPARE(board.pixel(f.centre(40)) | 0xFF000000, qRgb(255, 255, 255));
    }

    void moveThatClearsARunPlaysTheChimeAndDealsNothing()
    {
        TWindowFixture f;
        f.newGame();
        // Colour 4 above and below cell 44, the last of row 4: moving the ball from 40 there makes a column of 5.
        for (int cell : {35, 53, 62, 71}) {
            f.game().SetCell(cell, 4);
            --f.game().Board.FreeCells;
        }
        // Through the run's pause its balls stand, unscored and silent.
        QStringList atRunPause;
        f.DuringPause = [&](int ms) {
            if (ms == 200)
                atRunPause << f.Window->lblScore->Caption() << f.Sounds;
        };
        f.click(40);
        f.click(44);
        QCOMPARE(atRunPause, QStringList{"0"});
        QCOMPARE(f.game().Board.GameScore, 10);
        QCOMPARE(f.Sounds, QStringList{"Wave1"});
        QCOMPARE(f.Pauses, (std::vector<int>{50, 50, 50, 50, 200}));
        QCOMPARE(f.Window->lblScore->Caption(), QString("10"));
        QCOMPARE(f.game().Board.FreeCells, 81 - 4);
    }

    // A dealt ball that completes a run is seen, then the run stays in sight, unscored, before it goes,
    // and the deal goes on into the room it left: each dealt ball and the run keep their own pauses.
    void aRunMadeByADealtBallIsSeenBeforeItGoes()
    {
        TWindowFixture f;
        // Yellow on the first four cells and purple on cell 40; yellow, black and blue come next.
        f.Script = {6, 6, 6, 0, 6, 0, 4, 0, 6, 0, 0, 36, 1};
        f.Window->mnuGameNew->trigger();
        f.click(40);
        f.Pauses.clear();
        f.Script = {0, 2, 0, 3, 0, 5};
        const QImage& board = f.Window->Renderer().BoardBitmap;
        const QRgb yellow = f.Window->Renderer().imgDots(6).pixel(11, 11);
        QStringList atRunPause;
        f.DuringPause = [&](int ms) {
            if (ms != 200)
                return;
            // The run of five, the dealt ball at its end included, and the score before it.
            for (const int cell : {0, 1, 2, 3, 4})
                if (board.pixel(f.centre(cell)) != yellow)
                    atRunPause << QString("cell %1 not yellow").arg(cell);
            atRunPause << f.Window->lblScore->Caption();
        };
        f.click(41);
        QCOMPARE(f.Pauses, (std::vector<int>{50, 100, 200, 100, 100}));
        QCOMPARE(atRunPause, QStringList{"0"});
        QCOMPARE(f.Window->lblScore->Caption(), QString("10"));
        QCOMPARE(f.Sounds, QStringList{"Wave1"});
    }

    // Each copy to the screen paints what changed since the last one, not the whole board: the frames
    // one cell each, a step of the moving ball the cell it left and the one it entered, a dealt ball
    // its cell, a run cleared all its cells once the pause after it ends; the status at the turn's end
    // has nothing left to paint. What the screen shows afterwards is the board image.
    void turnPaintsOnlyTheCellsItChanged()
    {
        TWindowFixture f;
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        f.newGame();
        QCoreApplication::processEvents();
        const TPaintCounter paints(f.Window->pbGrid);
        f.click(40);
        f.click(44);
        // The deal takes the first empty cells: 0, then 2 and 3.
        const QList<QRegion> expected{
            cellInside(40),
            cellInside(44),
            cellInside(44),
            cellInside(40),
            cellInside(40) + cellInside(41),
            cellInside(41) + cellInside(42),
            cellInside(42) + cellInside(43),
            cellInside(43) + cellInside(44),
            cellInside(0),
            cellInside(2),
            cellInside(3),
        };
        QCOMPARE(paints.Regions, expected);
        // The board as the screen shows it.
        const auto onScreen = [&] {
            const QImage screen =
                f.Window->screen()->grabWindow(f.Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint at = f.Window->pbGrid->mapTo(f.Window.get(), QPoint(0, 0));
            return screen.copy(QRect(at, f.Window->Renderer().BoardBitmap.size()));
        };
        const QImage& board = f.Window->Renderer().BoardBitmap;
        QCOMPARE(onScreen(), board.convertToFormat(QImage::Format_RGB32));

        // The next deal is of black balls (colour 0) into cells 4, 5 and 6, beside the two at 2 and 3:
        // the last completes a run of five, which is cleared.
        const qsizetype firstTurn = paints.Regions.size();
        f.click(44);
        f.click(43);
        QCOMPARE(f.game().Board.GameScore, 10);
        const QList<QRegion> expectedWithRun{
            cellInside(44),
            cellInside(43),
            cellInside(43),
            cellInside(44),
            cellInside(44) + cellInside(43),
            cellInside(4),
            cellInside(5),
            cellInside(6),
            cellInside(2) + cellInside(3) + cellInside(4) + cellInside(5) + cellInside(6),
        };
        QCOMPARE(paints.Regions.mid(firstTurn), expectedWithRun);
        QCOMPARE(onScreen(), board.convertToFormat(QImage::Format_RGB32));
    }

    // Choosing a level shows its empty board on the screen at once, the level the game is at too: the
    // balls of the game before are gone from the screen, not only from the board's image.
    void choosingALevelShowsItsEmptyBoard_data()
    {
        QTest::addColumn<int>("level");  // index on the Game menu
        QTest::newRow("the same level again") << 0;
        QTest::newRow("another level") << 1;
    }
    void choosingALevelShowsItsEmptyBoard()
    {
        QFETCH(int, level);
        TWindowFixture f;
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        f.newGame();
        QCoreApplication::processEvents();
        f.Window->mnuGameLevel[std::size_t(level)]->trigger();
        QCoreApplication::processEvents();
        const QImage& board = f.Window->Renderer().BoardBitmap;
        const QImage screen =
            f.Window->screen()->grabWindow(f.Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = f.Window->pbGrid->mapTo(f.Window.get(), QPoint(0, 0));
        QCOMPARE(screen.copy(QRect(at, board.size())), board.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(f.game().Board.FreeCells, f.game().CellCount);
    }

    // Each row: input sent by the window system while a move is shown, at its first pause. It does
    // nothing while the move is shown, which the player sees whole, and is handled once it is over, a
    // key with its modifiers.
    void inputSentDuringATurnIsHandledAfterIt_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("a click on another ball") << "click";
        QTest::newRow("F2") << "F2";
        QTest::newRow("Alt+G, then M") << "Alt+G M";
        QTest::newRow("Alt+X") << "Alt+X";
        QTest::newRow("a close") << "close";
    }
    void inputSentDuringATurnIsHandledAfterIt()
    {
        QFETCH(QString, input);
        TWindowFixture f;
        TfrmMain& w = *f.Window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.newGame();
        f.click(40);
        const auto chord = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            if (modifiers & Qt::AltModifier)
                windowSystemKey(w, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            windowSystemKey(w, QEvent::KeyPress, key, modifiers);
            windowSystemKey(w, QEvent::KeyRelease, key, modifiers);
            if (modifiers & Qt::AltModifier)
                windowSystemKey(w, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        };
        // What the player has on the screen and in the game, as the move's turn left it.
        const auto state = [&] {
            return QStringList{QString::number(f.game().SelectedCell), QString::number(f.game().Board.FreeCells),
                               QString::number(f.game().Level), w.isVisible() ? "shown" : "closed"};
        };
        const QStringList afterMove{"-1", "73", "1", "shown"};
        QStringList whileShown;
        f.DuringPause = [&](int) {
            if (!whileShown.isEmpty())
                return;
            if (input == "click") {
                f.click(80);
            } else if (input == "F2") {
                // The new game's deal of the fixture, drawn once the move's turn is over.
                f.Script = {1, 2, 3, 1, 4, 8, 5, 8, 6, 37, 0, 76, 0};
                chord(Qt::Key_F2, Qt::NoModifier);
            } else if (input == "Alt+G M") {
                chord(Qt::Key_G, Qt::AltModifier);
                chord(Qt::Key_M, Qt::NoModifier);
            } else if (input == "Alt+X") {
                chord(Qt::Key_X, Qt::AltModifier);
            } else {
                w.close();
            }
            whileShown = state();
        };
        f.click(44);
        QCOMPARE(whileShown, afterMove);
        // The move was shown whole, then its deal.
        QCOMPARE(std::vector<int>(f.Pauses.begin(), f.Pauses.begin() + 7),
                 (std::vector<int>{50, 50, 50, 50, 100, 100, 100}));
        const QStringList expected = input == "click"     ? QStringList{"80", "73", "1", "shown"}
                                     : input == "F2"      ? QStringList{"-1", "76", "1", "shown"}
                                     : input == "Alt+G M" ? QStringList{"-1", "121", "2", "shown"}
                                                          : QStringList{"-1", "73", "1", "closed"};
        QCOMPARE(state(), expected);
        if (input == "click")
            QCOMPARE(f.framedCells(), QList<int>{80});
    }

    void turnThatFillsTheBoardEndsTheGameOnce()
    {
        TWindowFixture f;
        f.newGame();
        f.fillAllButCells41To43();
        QString message;
        DialogTestKit::AnswerNextMessageBox([&](QMessageBox& box) { message = box.text(); });
        f.click(40);
        f.click(41);
        QCOMPARE(f.game().Board.FreeCells, 0);
        QCOMPARE(message, QString("Game over, man!"));
    }

    void closeAskedForDuringATurnWaitsForTheTurn()
    {
        TWindowFixture f;
        f.Window->show();
        bool visibleDuringTurn = false;
        f.DuringPause = [&](int) {
            if (!visibleDuringTurn) {
                f.Window->close();
                visibleDuringTurn = f.Window->isVisible();
            }
        };
        f.newGame();
        QVERIFY(visibleDuringTurn);
        QVERIFY(!f.Window->isVisible());
        QCOMPARE(f.game().Board.FreeCells, 76);  // the whole opening deal ran
    }

    // A close asked for during the turn that fills the board (a session ending) must not leave the
    // name dialog waiting for a person who is gone: the entry is saved under the name box's default,
    // then the window closes.
    void closeAskedForDuringTheFinalTurnSavesTheEntry()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfig); });
        TWindowFixture f;
        f.Window->show();
        f.newGame();
        f.fillAllButCells41To43();
        f.game().Board.GameScore = 500;
        f.click(40);
        bool closeAsked = false;
        f.DuringPause = [&](int) {
            if (!std::exchange(closeAsked, true))
                f.Window->close();
        };
        // Stands in for the player only to end a dialog that waited, so that a failure cannot hang.
        bool dialogWaited = false;
        QTimer player;
        connect(&player, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<THighScoreForm*>(QApplication::activeModalWidget())) {
                dialogWaited = true;
                dialog->close();
            }
        });
        player.start(10);

        f.click(41);

        QVERIFY(closeAsked);
        QCOMPARE(f.game().Board.FreeCells, 0);
        QVERIFY(!dialogWaited);
        QVERIFY(!f.Window->isVisible());
        const TBestplayer entry = f.Window->HighScores()[1];
        QCOMPARE(entry.Name, QString());
        QCOMPARE(entry.Score, 500);
        HighScoreTable stored;
        QCOMPARE(LoadHighScores(FileStore(FileStore::UserFilePath()), stored), StoreFailure());
        QCOMPARE(stored[1].Name, entry.Name);
        QCOMPARE(stored[1].Score, entry.Score);
        QVERIFY(stored[1].Name.isEmpty() && !stored[1].Date.isEmpty());
    }

    // The chime, the refusal and the new-high-score fanfare are got ready once, after the board is
    // first painted, so that loading them never delays the window's first appearance.
    void soundsAreGotReadyOnceAfterTheFirstPaint()
    {
        TWindowFixture f;
        const TPaintCounter boardPaints(f.Window->pbGrid);
        int paintsBeforeRequest = -1;
        f.OnPrepareSound = [&] {
            if (paintsBeforeRequest < 0)
                paintsBeforeRequest = boardPaints.Count;
        };
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        QTRY_COMPARE(f.PreparedSounds.size(), 1);
        QVERIFY(paintsBeforeRequest >= 1);
        const QList<QByteArray> expected{SoundFile("line-cleared.wav"), SoundFile("refused.wav"),
                                         SoundFile("high-score.wav")};
        QVERIFY(!expected.contains(QByteArray()));
        QCOMPARE(f.PreparedSounds.first(), expected);

        // Later paints, and showing the window again, ask for nothing more.
        f.Window->pbGrid->repaint();
        f.Window->hide();
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        QCoreApplication::processEvents();
        QVERIFY(boardPaints.Count > paintsBeforeRequest);
        QCOMPARE(f.PreparedSounds.size(), 1);
    }

    // The high scores are read once the board has first been painted: taking the store's lock waits for
    // the disk to sync, which must not hold up the window's first appearance. Tables wanted sooner are
    // read then. A store not there yet is written as it is first read, which shows when that was.
    void highScoresAreReadAfterTheFirstPaint_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("the window shown") << true;
        QTest::newRow("the tables asked for before any paint") << false;
    }
    void highScoresAreReadAfterTheFirstPaint()
    {
        QFETCH(bool, shown);
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfig); });
        const QString store = config.filePath(QStringLiteral("zenkle/highscores.json"));

        TWindowFixture f;
        QVERIFY2(!QFile::exists(store), "the store was read before the window showed");
        if (!shown) {
            QCOMPARE(f.Window->HighScores()[1].Score, 100);
            QVERIFY(QFile::exists(store));
            return;
        }
        TPaintCounter boardPaints(f.Window->pbGrid);
        bool readBeforeFirstPaint = false;
        boardPaints.OnPaint = [&] {
            if (boardPaints.Count == 1)
                readBeforeFirstPaint = QFile::exists(store);
        };
        f.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Window.get()));
        QTRY_VERIFY(QFile::exists(store));
        QVERIFY(boardPaints.Count >= 1);
        QVERIFY2(!readBeforeFirstPaint, "the store was read before the board's first paint");
    }

    void exitClosesTheWindow()
    {
        TWindowFixture f;
        f.Window->show();
        f.Window->mnuGameExit->trigger();
        QVERIFY(!f.Window->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
