// What a turn tells, in order and with its data: presses, selections, refusals, a move step by step, runs, deals and the game's end.
#include "EngineFixture.h"

#include <QtTest>

// Each data row is a small script. The test lays out the board in a TEngineFixture, copies that
// state into a TGameEngine, plays the presses and releases, and turns the returned events into
// text with Describe. The texts of all steps form one list, which must equal the row's events
// exactly, so an extra, missing or misplaced event fails.
class TestTurnEvents : public QObject {
    Q_OBJECT

private slots:
    // Each row: a 9 x 9 board, the next colours and the score, then presses and releases on cells
    // ("p40", "r41") and the events they bring, in order.
    void turnTellsWhatHappenedInOrder_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("next");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("mouse");
        // The numbers the engine will draw, in order. Each dealt ball uses two: which empty cell
        // it takes, then the colour that joins the back of the queue. With next colours 1 2 3, the
        // pair 0, 4 puts colour 1 on the first empty cell and leaves 2 3 4.
        QTest::addColumn<QList<int>>("random");
        QTest::addColumn<QStringList>("events");
        // Cells are numbered row by row, so on this board cell 40 is row 4, column 4, and cell 80
        // is the last one.
        QTest::newRow("a ball selected, then another")
            <<
            [] {
                QStringList rows = TEngineFixture::board(9, {40}, '3');
                rows[8] = "........5";
                return rows;
            }()
            << QList<int>{0, 0, 0} << 0 << "p40 r40 p80 r80" << QList<int>{}
            << QStringList{"CellPressed 40", "BallSelected 40 colour 3 previous -1", "CellPressed 80",
                           "BallSelected 80 colour 5 previous 40"};
        // The refusal comes with the press, and the release after it adds no event.
        QTest::newRow("an empty cell pressed with nothing selected")
            << TEngineFixture::board(9, {40}, '3') << QList<int>{0, 0, 0} << 0 << "p2 r2" << QList<int>{}
            << QStringList{"PressRefused 2 NothingSelected"};
        // The event names the cell that was pressed, 40, not cell 41 where the button came up.
        QTest::newRow("a press released on another cell")
            << TEngineFixture::board(9, {40}, '3') << QList<int>{0, 0, 0} << 0 << "p40 r41" << QList<int>{}
            << QStringList{"CellPressed 40", "PressWithdrawn 40"};
        // The balls on cells 1 and 9 close off the corner cell 0, since steps go only up, down,
        // left and right.
        QTest::newRow("an empty cell out of the selected ball's reach")
            << QStringList{".5.......", "5........", ".........", ".........", "....3....",
                           ".........", ".........", ".........", "........."}
            << QList<int>{0, 0, 0} << 0 << "p40 r40 p0 r0" << QList<int>{}
            << QStringList{"CellPressed 40", "BallSelected 40 colour 3 previous -1", "PressRefused 0 NoPath"};
        // Four green balls left of cell 40 and a fifth below it.
        QTest::newRow("a move that completes a run")
            << QStringList{".........", ".........", ".........", ".........", "2222.....",
                           "....2....", ".........", ".........", "........."}
            << QList<int>{0, 0, 0} << 20 << "p49 r49 p40 r40" << QList<int>{}
            << QStringList{"CellPressed 49",
                           "BallSelected 49 colour 2 previous -1",
                           "CellPressed 40",
                           "MoveStarted 49 40 colour 2",
                           "BallStepped 49 40 colour 2",
                           "RunCleared 39 38 37 36 40 points 10 score 30",
                           "TurnEnded 30"};
        // Each dealt ball takes the first empty cell and the colour at the queue's front.
        QTest::newRow("a move that clears nothing deals three")
            << TEngineFixture::board(9, {0}, '3') << QList<int>{1, 2, 3} << 0 << "p0 r0 p1 r1"
            << QList<int>{0, 4, 0, 5, 0, 6}
            << QStringList{"CellPressed 0",
                           "BallSelected 0 colour 3 previous -1",
                           "CellPressed 1",
                           "MoveStarted 0 1 colour 3",
                           "BallStepped 0 1 colour 3",
                           "NextColours 2 3 4",
                           "BallDealt 0 colour 1",
                           "NextColours 3 4 5",
                           "BallDealt 2 colour 2",
                           "NextColours 4 5 6",
                           "BallDealt 3 colour 3",
                           "TurnEnded 0"};
        // Two balls fill the two cells left; the end comes once, after the turn's end.
        QTest::newRow("a move that leaves the board full") <<
            [] {
                // The chequer holds no run.
                QStringList rows = TEngineFixture::chequer();
                // Cells 79 and 80 are empty. Moving the ball from 78 to 79 frees 78, so two cells
                // are still empty when the deal starts. Colours 5 and 6 fill 78 and 80, and the
                // third colour, 2, stays in the queue, which is why the script holds two pairs and
                // not three.
                rows[8] = "0101010..";
                return rows;
            }() << QList<int>{5, 6, 2} << 30 << "p78 r78 p79 r79"
                                                           << QList<int>{0, 3, 0, 4}
                                                           << QStringList{"CellPressed 78",
                                                                          "BallSelected 78 colour 0 previous -1",
                                                                          "CellPressed 79",
                                                                          "MoveStarted 78 79 colour 0",
                                                                          "BallStepped 78 79 colour 0",
                                                                          "NextColours 6 2 3",
                                                                          "BallDealt 78 colour 5",
                                                                          "NextColours 2 3 4",
                                                                          "BallDealt 80 colour 6",
                                                                          "TurnEnded 30",
                                                                          "GameOver 30"};
    }
    void turnTellsWhatHappenedInOrder()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, next);
        QFETCH(int, score);
        QFETCH(QString, mouse);
        QFETCH(QList<int>, random);
        QFETCH(QStringList, events);
        TEngineFixture f(rows);
        f.Engine.Board.NextColors = {TCellValue(next[0]), TCellValue(next[1]), TCellValue(next[2])};
        f.Engine.Board.GameScore = score;
        // The lambda draws from the fixture's Random by reference, so the script set below reaches
        // the engine, and f must outlive it.
        TGameEngine engine([&](std::int32_t n) { return f.Random(n); });
        // Only the TGameState part is assigned. It is a copy, so the next colours and the score
        // have to be set on the fixture before this line.
        static_cast<TGameState&>(TGameEngineTestAccess::Rules(engine)) = f.Engine;
        f.Random.Script.assign(random.begin(), random.end());
        QStringList told;
        // The first letter picks press or release and the rest is the cell. Steps need exactly one
        // space between them, because an empty step has no first letter to read.
        for (const QString& step : mouse.split(u' ')) {
            const std::int32_t cell = step.mid(1).toInt();
            for (const std::string& call : Describe(step[0] == u'p' ? engine.Press(cell) : engine.Release(cell)))
                told << QString::fromStdString(call);
        }
        QCOMPARE(told, events);
        // A number left over means the engine drew less often than the row expects, which the
        // events alone might not show.
        QVERIFY(f.Random.Script.empty());
    }
};

QTEST_GUILESS_MAIN(TestTurnEvents)
#include "test_turnevents.moc"
