// Dealing: where new balls land, which colours they take from the queue, and runs they complete.
#include "EngineFixture.h"

#include <QtTest>

class TestDealing : public QObject {
    Q_OBJECT

private slots:
    void takeNextColorShiftsTheQueueAndRefillsTheBack()
    {
        TEngineFixture f(TEngineFixture::board(9, {}));
        f.Engine.Board.NextColors = {1, 2, 3};
        f.Random.Script = {6};
        QCOMPARE(f.Engine.TakeNextColor(), TCellValue(1));
        QCOMPARE(f.Engine.Board.NextColors, (std::array<TCellValue, 3>{2, 3, 6}));
        QCOMPARE(f.Random.Bounds, std::vector<std::int32_t>{7});
    }

    // Each ball draws the cell first (the n-th empty cell), then the colour that refills the queue.
    void dealPicksTheNthEmptyCellThenRefillsTheQueue()
    {
        TEngineFixture f(TEngineFixture::board(9, {0, 2}, '6'));
        f.Engine.Board.NextColors = {1, 2, 3};
        f.Random.Script = {1, 4, 0, 5};  // 2nd empty cell (index 3), then the 1st (index 1)
        f.Engine.DealBalls(2);
        QCOMPARE(f.Random.Bounds, (std::vector<std::int32_t>{79, 7, 78, 7}));
        QCOMPARE(f.rows()[0], QString("6261....."));
        QCOMPARE(f.Engine.Board.NextColors, (std::array<TCellValue, 3>{3, 4, 5}));
        const std::vector<std::string> expected = {"NextColours 2 3 4", "BallDealt 3 colour 1", "NextColours 3 4 5",
                                                   "BallDealt 1 colour 2"};
        QCOMPARE(f.calls(), expected);
    }

    void dealStopsWhenTheBoardIsFull_data()
    {
        QTest::addColumn<int>("freeCells");
        QTest::addColumn<int>("dealt");
        QTest::newRow("one free cell") << 1 << 1;
        QTest::newRow("two free cells") << 2 << 2;
    }
    void dealStopsWhenTheBoardIsFull()
    {
        QFETCH(int, freeCells);
        QFETCH(int, dealt);
        // A chequer of two colours never holds a run, so no dealt ball clears anything.
        QStringList rows = TEngineFixture::chequer();
        rows[8].replace(9 - freeCells, freeCells, QString(freeCells, u'.'));
        TEngineFixture f(rows);
        f.Engine.Board.NextColors = {4, 5, 6};
        f.Random.Fallback = [](std::int32_t) { return 0; };
        f.Engine.DealBalls(3);
        QCOMPARE(f.Engine.Board.FreeCells, 0);
        QCOMPARE(f.countOf("BallDealt"), dealt);
        // Only the colours of balls really dealt leave the queue.
        const std::array<TCellValue, 3> expectedQueue =
            dealt == 1 ? std::array<TCellValue, 3>{5, 6, 0} : std::array<TCellValue, 3>{6, 0, 0};
        QCOMPARE(f.Engine.Board.NextColors, expectedQueue);
    }

    // A dealt ball that completes a run clears it, and the deal goes on into the room it made.
    void dealtBallThatCompletesARunClearsItAndDealingGoesOn()
    {
        QStringList rows;
        for (int r = 0; r < 9; ++r)
            rows << QString(9, QChar(r % 2 ? u'3' : u'4'));
        rows[0] = "2222.3434";
        TEngineFixture f(rows);  // one free cell: index 4
        f.Engine.Board.NextColors = {2, 6, 6};
        f.Random.Script = {0, 1, 0, 1};
        f.Engine.DealBalls(2);
        QCOMPARE(f.Engine.Board.GameScore, 10);
        QCOMPARE(f.countOf("RunCleared"), 1);
        QCOMPARE(f.cleared(), (std::vector<std::int32_t>{3, 2, 1, 0, 4}));
        // The second ball lands in the first freed cell.
        QCOMPARE(f.rows()[0], QString("6....3434"));
        QCOMPARE(f.Engine.Board.FreeCells, 4);
        // The run is told between the two balls: the first completed it, the second came after.
        std::vector<std::string> kinds;
        for (const std::string& call : f.calls())
            if (call.rfind("NextColours", 0) != 0)
                kinds.push_back(call.substr(0, call.find(' ')));
        QCOMPARE(kinds, (std::vector<std::string>{"BallDealt", "RunCleared", "BallDealt"}));
    }

    void openingDealOnAFreshBoard()
    {
        TEngineFixture f(TEngineFixture::board(9, {}));
        // Cells from the front of the board, in five different colours: no run can form.
        f.Random.Script = {1, 2, 3, 0, 4, 0, 5, 0, 6, 0, 0, 0, 0};
        f.Engine.NewNextColors();
        f.Engine.ResetGame();
        f.Engine.StartBoard();
        QCOMPARE(f.Engine.Board.FreeCells, 76);
        QCOMPARE(f.Random.Bounds, (std::vector<std::int32_t>{7, 7, 7, 81, 7, 80, 7, 79, 7, 78, 7, 77, 7}));
        QCOMPARE(f.rows()[0], QString("12345...."));
        QCOMPARE(f.Engine.Board.NextColors, (std::array<TCellValue, 3>{6, 0, 0}));
        const std::vector<std::string> expected = {
            "NextColours 1 2 3",    "GameReset",         "GameStarted",          "NextColours 2 3 4",
            "BallDealt 0 colour 1", "NextColours 3 4 5", "BallDealt 1 colour 2", "NextColours 4 5 6",
            "BallDealt 2 colour 3", "NextColours 5 6 0", "BallDealt 3 colour 4", "NextColours 6 0 0",
            "BallDealt 4 colour 5", "TurnEnded 0"};
        QCOMPARE(f.calls(), expected);
    }

    void fiveInALineOfOneColourClearThemselves()
    {
        TEngineFixture f(TEngineFixture::board(9, {}));
        f.Random.Script = {3, 3, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3};
        f.Engine.NewNextColors();
        f.Engine.StartBoard();
        QCOMPARE(f.Engine.Board.FreeCells, 81);
        QCOMPARE(f.Engine.Board.GameScore, 10);
    }
};

QTEST_GUILESS_MAIN(TestDealing)
#include "test_dealing.moc"
