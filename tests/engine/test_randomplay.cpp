// Many turns of seeded random play through the engine's presses and releases, checking the board's invariants after each.
#include "EngineFixture.h"

#include <QtTest>
#include <random>

namespace {

// Fails the test at the first operation after which the board is inconsistent.
void checkInvariants(const TGameState& e, std::int32_t& lastScore)
{
    const std::int32_t n = e.Cols;
    QVERIFY(n == 9 || n == 11 || n == 15);
    QCOMPARE(e.Rows, n);
    QCOMPARE(e.CellCount, n * n);
    QCOMPARE(static_cast<std::int32_t>(e.Board.Cells.size()), e.CellCount);
    QCOMPARE(static_cast<std::int32_t>(e.Distance.size()), e.CellCount);
    std::int32_t empty = 0;
    for (const TCellValue v : e.Board.Cells) {
        QVERIFY(v >= -1 && v <= 6);
        empty += v < 0;
    }
    // FreeCells is stored apart from the cells, so it is held against a fresh count. A cell below
    // 0 is empty, and 0 to 6 is a ball's colour.
    QCOMPARE(e.Board.FreeCells, empty);
    for (const TCellValue v : e.Board.NextColors)
        QVERIFY(v >= 0 && v <= 6);
    // NoCell is tested first so that it is never used as an index into Cells.
    QVERIFY(e.SelectedCell == NoCell || e.Board.Cells[e.SelectedCell] >= 0);
    QVERIFY(e.Board.GameScore >= lastScore);
    lastScore = e.Board.GameScore;
}

}  // namespace

// Each data row plays one seeded game on a TGameEngine: choose a level of the row's size, start a
// new game, then select and move balls by press and release. Every turn the engine returns passes
// through checkTurn, which holds its events against the state and then calls checkInvariants.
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
        std::mt19937 rng(seed);
        // The engine's draws and the test's own choices share one generator, so an added or
        // dropped draw changes the rest of the game for that seed. The range is 0 to n - 1, so n
        // must be at least 1.
        const auto pick = [&](std::int32_t n) { return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng); };
        TGameEngine engine(pick);
        const TGameState& e = engine.State();
        std::int32_t lastScore = 0;
        // The scores a turn tells never fall, and it ends on the score the state holds.
        const auto checkTurn = [&](const TTurn& turn) {
            std::int32_t told = lastScore;
            for (const TGameEvent& event : turn) {
                if (const auto* run = std::get_if<TRunCleared>(&event)) {
                    QVERIFY(run->Score > told);
                    told = run->Score;
                }
                if (const auto* end = std::get_if<TTurnEnded>(&event))
                    QCOMPARE(end->Score, e.Board.GameScore);
            }
            checkInvariants(e, lastScore);
            // checkInvariants has just moved lastScore up to the state's score. Equality here
            // means the runs told explain the whole rise: a turn without a TRunCleared must leave
            // the score as it was.
            QCOMPARE(lastScore, told);
        };
        std::int32_t gameOvers = 0;
        const auto click = [&](std::int32_t cell) {
            checkTurn(engine.Press(cell));
            const TTurn released = engine.Release(cell);
            checkTurn(released);
            for (const TGameEvent& event : released)
                gameOvers += std::holds_alternative<TGameOver>(event);
        };

        // Where several levels share this size, each is chosen in turn and the last one is played.
        for (std::int32_t level = 1; level <= LevelCount; ++level)
            if (LevelOf(level).BoardSize == size)
                checkTurn(engine.ChooseLevel(level));
        checkTurn(engine.NewGame());

        int turns = 0;
        while (e.Board.FreeCells > 0 && turns < 400) {
            // Select a random ball that can reach at least one empty cell, then move it.
            std::vector<std::int32_t> balls, targets;
            for (std::int32_t j = 0; j < e.CellCount; ++j)
                if (e.Board.Cells[j] >= 0)
                    balls.push_back(j);
            std::shuffle(balls.begin(), balls.end(), rng);
            for (const auto ball : balls) {
                // Selecting a ball also brings Distance up to date for it, so the scan below must
                // follow the click. A boxed-in ball leaves targets empty, and the next click moves
                // the selection on.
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
            const std::int32_t before = gameOvers;
            click(targets[pick(static_cast<std::int32_t>(targets.size()))]);
            QCOMPARE(e.SelectedCell, NoCell);
            QCOMPARE(e.PressedCell, NoCell);
            QCOMPARE(gameOvers - before, e.Board.FreeCells == 0 ? 1 : 0);
            ++turns;
        }
        // A game that stopped at once would pass the checks in the loop without testing much, so a
        // minimum length is required.
        QVERIFY(turns > 10);
    }
};

QTEST_GUILESS_MAIN(TestRandomPlay)
#include "test_randomplay.moc"
