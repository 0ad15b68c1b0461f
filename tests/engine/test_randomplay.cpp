// Many turns of seeded random play through the board's mouse protocol, checking the board's invariants at every step.
#include "EngineFixture.h"

#include <QtTest>
#include <random>

namespace {

// Fails the test at the first operation after which the board is inconsistent.
void checkInvariants(const TGameEngine& e, std::int32_t& lastScore)
{
    const std::int32_t n = e.Cols;
    QVERIFY(n == 9 || n == 11 || n == 15);
    QCOMPARE(e.Rows, n);
    QCOMPARE(e.CellCount, n * n);
    QCOMPARE(e.BoardPixels, 27 * n);
    QCOMPARE(static_cast<std::int32_t>(e.Board.Cells.size()), e.CellCount);
    QCOMPARE(static_cast<std::int32_t>(e.Distance.size()), e.CellCount);
    std::int32_t empty = 0;
    for (const TCellValue v : e.Board.Cells) {
        QVERIFY(v >= -1 && v <= 6);
        empty += v < 0;
    }
    QCOMPARE(e.Board.FreeCells, empty);
    for (const TCellValue v : e.Board.NextColors)
        QVERIFY(v >= 0 && v <= 6);
    QVERIFY(e.SelectedCell == NoCell || e.Board.Cells[e.SelectedCell] >= 0);
    QVERIFY(e.Board.GameScore >= lastScore);
    lastScore = e.Board.GameScore;
}

}  // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldThroughWholeGames_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<unsigned>("seed");
        for (const int size : {9, 11, 15})
            for (const unsigned seed : {1u, 2u, 3u})
                QTest::addRow("%dx%d seed %u", size, size, seed) << size << seed;
    }
    void invariantsHoldThroughWholeGames()
    {
        QFETCH(int, size);
        QFETCH(unsigned, seed);
        TEngineFixture f(TEngineFixture::board(size, {}));
        auto& e = f.Engine;
        std::mt19937 rng(seed);
        const auto pick = [&](std::int32_t n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng); };
        f.Hooks.FallbackRandom = pick;
        std::int32_t lastScore = 0;
        f.Hooks.AtRest = [&] { checkInvariants(e, lastScore); };

        e.NewNextColors();
        e.ResetGame();
        e.StartBoard();
        const auto centre = [&](std::int32_t cell) {
            const TCellPos p = e.CellPos(cell);
            return std::pair{p.x * CellPitch + 13, p.y * CellPitch + 13};
        };
        const auto click = [&](std::int32_t cell) {
            const auto [x, y] = centre(cell);
            e.PressAt(x, y);
            checkInvariants(e, lastScore);
            e.ReleaseAt(x, y);
            checkInvariants(e, lastScore);
        };

        int turns = 0;
        while (e.Board.FreeCells > 0 && turns < 400) {
            // Select a random ball that can reach at least one empty cell, then move it.
            std::vector<std::int32_t> balls, targets;
            for (std::int32_t j = 0; j < e.CellCount; ++j)
                if (e.Board.Cells[j] >= 0)
                    balls.push_back(j);
            std::shuffle(balls.begin(), balls.end(), rng);
            for (const auto ball : balls) {
                click(ball);
                QCOMPARE(e.SelectedCell, ball);
                for (std::int32_t j = 0; j < e.CellCount; ++j)
                    if (e.Board.Cells[j] < 0 && e.Distance[j] < Unreachable)
                        targets.push_back(j);
                if (!targets.empty())
                    break;
            }
            if (targets.empty())
                break;  // every ball is boxed in; the next deal never comes
            const std::int32_t before = f.Hooks.countOf("GameOver");
            click(targets[pick(static_cast<std::int32_t>(targets.size()))]);
            QCOMPARE(e.SelectedCell, NoCell);
            QCOMPARE(e.PressedCell, NoCell);
            QCOMPARE(f.Hooks.countOf("GameOver") - before, e.Board.FreeCells == 0 ? 1 : 0);
            ++turns;
        }
        QVERIFY(turns > 10);
    }
};

QTEST_GUILESS_MAIN(TestRandomPlay)
#include "test_randomplay.moc"
