// Reachability and movement: the distance map through empty cells, and a ball's walk to its target.
#include "EngineFixture.h"

#include <QtTest>
#include <queue>
#include <random>

namespace {

const QStringList Empty9 = TEngineFixture::board(9, {});

// A winding corridor on the largest board: from the ball in the top-left corner, the far end is
// 128 steps away. '#' marks balls.
const QStringList LongCorridor = {
    "0#....#...#....", ".#.#.#..#.#.#.#", ".#.#...#..#.#..", ".#..#.#..#..#..", "..#..#..#.#..#.",
    "#...#..#...#.#.", "####..#..#...#.", "...#.#..#.###..", ".#.#...#......#", ".#..####.##.##.",
    "..#....#...#...", "#.####..##.#.#.", "..#...#..#...#.", "..#.#.###.###..", "#...#..........",
};

QStringList withBalls(QStringList rows)
{
    for (auto& row : rows)
        row.replace(u'#', u'1');
    return rows;
}

// Shortest orthogonal path lengths by breadth-first search, without any cap.
std::vector<int> trueDistances(const TGameState& e, int start)
{
    std::vector<int> d(e.CellCount, -1);
    std::queue<int> q;
    d[start] = 0;
    q.push(start);
    while (!q.empty()) {
        const int j = q.front();
        q.pop();
        const TCellPos p = e.CellPos(j);
        const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int x = p.x + dx[k], y = p.y + dy[k];
            if (x < 0 || y < 0 || x >= e.Cols || y >= e.Rows)
                continue;
            const int nb = e.CellIndex(x, y);
            if (d[nb] < 0 && e.Board.Cells[nb] < 0) {
                d[nb] = d[j] + 1;
                q.push(nb);
            }
        }
    }
    return d;
}

// The map as first written: 128 full passes over the board, each extending the wavefront by one
// step. Slow, but plainly right, so the fast map is held against it.
std::vector<std::int32_t> passesDistances(const TGameState& e, std::int32_t start)
{
    std::vector<std::int32_t> d(e.CellCount);
    for (std::int32_t j = 0; j < e.CellCount; ++j)
        d[j] = e.Board.Cells[j] < 0 ? Unreachable : -1;
    d[start] = 0;
    for (std::int32_t i = 0; i <= Unreachable; ++i) {
        for (std::int32_t j = 0; j < e.CellCount; ++j) {
            if (d[j] != i)
                continue;
            const auto relax = [&](std::int32_t nb) {
                if (d[nb] > i + 1)
                    d[nb] = i + 1;
            };
            if (j % e.Cols > 0)
                relax(j - 1);
            if (j % e.Cols < e.Cols - 1)
                relax(j + 1);
            if (j >= e.Cols)
                relax(j - e.Cols);
            if (j < (e.Rows - 1) * e.Cols)
                relax(j + e.Cols);
        }
    }
    return d;
}

// A 15 x 15 serpentine: open rows joined by one gap at alternate ends, the longest corridor the
// board holds, its far end 126 steps from the top-left corner.
QStringList serpentine()
{
    QStringList rows;
    for (int r = 0; r < 15; ++r) {
        if (r % 2 == 0)
            rows << QString(15, u'.');
        else
            rows << (r % 4 == 1 ? QStringLiteral("11111111111111.") : QStringLiteral(".11111111111111"));
    }
    return rows;
}

}  // namespace

class TestReachability : public QObject {
    Q_OBJECT

private slots:
    void mapsDistancesThroughEmptyCells_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("distance");
        QTest::newRow("neighbour of the ball") << TEngineFixture::board(9, {40}) << 40 << 41 << 1;
        QTest::newRow("the start itself") << TEngineFixture::board(9, {40}) << 40 << 40 << 0;
        QTest::newRow("another ball") << TEngineFixture::board(9, {40, 0}) << 40 << 0 << -1;
        QTest::newRow("cell walled in by balls")
            << QStringList{"1.1......", "21.......", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."}
            << 9 << 1 << Unreachable;
        QTest::newRow("cell walled in by balls and the edge")
            << TEngineFixture::board(9, {1, 9}) << 40 << 0 << Unreachable;
        // Index 8 ends row 0 and index 9 starts row 1: not neighbours.
        QTest::newRow("no wrap from row start to previous row end")
            << TEngineFixture::board(9, {9, 0, 10, 18}) << 9 << 8 << Unreachable;
        QTest::newRow("around a wall") << TEngineFixture::board(9, {40, 41, 32, 50}) << 40 << 42 << 6;
    }
    void mapsDistancesThroughEmptyCells()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, start);
        QFETCH(int, cell);
        QFETCH(int, distance);
        TEngineFixture f(rows);
        f.Engine.ComputeDistances(start);
        QCOMPARE(f.Engine.Distance[cell], distance);
    }

    void ballWalledInByTheRowEdgesReachesNothing()
    {
        TEngineFixture f(TEngineFixture::board(9, {9, 0, 10, 18}));
        f.Engine.ComputeDistances(9);
        for (int j = 0; j < f.Engine.CellCount; ++j) {
            if (j != 9)
                QVERIFY2(f.Engine.Distance[j] == -1 || f.Engine.Distance[j] == Unreachable,
                         qPrintable(QString::number(j)));
        }
    }

    void fullBoardHoldsOnlyBallsAndTheStart()
    {
        TEngineFixture f(QStringList(9, QString(9, u'2')));
        f.Engine.ComputeDistances(30);
        for (int j = 0; j < f.Engine.CellCount; ++j)
            QCOMPARE(f.Engine.Distance[j], j == 30 ? 0 : -1);
    }

    // A path of 127 steps or more counts as no path at all.
    void corridorOf127StepsOrMoreIsUnreachable()
    {
        TEngineFixture f(withBalls(LongCorridor));
        f.Engine.ComputeDistances(0);
        const std::vector<int> truth = trueDistances(f.Engine, 0);
        int farthest = 0, capped = 0;
        for (int j = 1; j < f.Engine.CellCount; ++j) {
            if (f.Engine.Board.Cells[j] >= 0)
                continue;
            farthest = std::max(farthest, truth[j]);
            const int expected = truth[j] < 0 || truth[j] >= Unreachable ? Unreachable : truth[j];
            QCOMPARE(f.Engine.Distance[j], expected);
            capped += truth[j] >= Unreachable;
        }
        QCOMPARE(farthest, 128);
        QCOMPARE(capped, 2);
        QVERIFY(std::count(f.Engine.Distance.begin(), f.Engine.Distance.end(), 126) == 1);
    }

    // Fixed boards where the cap of 127 steps matters, then random boards of each size, from sparse to
    // nearly full, each with every fifth cell as the start, ball or empty.
    void sameMapAsTheFullPasses_data()
    {
        QTest::addColumn<QList<QStringList>>("boards");
        QStringList serpentineEnd = serpentine();
        serpentineEnd[0][0] = u'3';
        QTest::newRow("serpentine") << QList<QStringList>{serpentine(), serpentineEnd};
        QTest::newRow("corridor of 128 steps") << QList<QStringList>{withBalls(LongCorridor)};
        for (const int n : {9, 11, 15}) {
            QList<QStringList> boards;
            std::mt19937 generator{std::uint32_t(n)};
            for (int round = 0; round < 60; ++round) {
                // Fullness from none to nine tenths, where walled-in pockets are common.
                const int tenths = round % 10;
                QStringList rows = TEngineFixture::board(n, {});
                for (QString& row : rows)
                    for (QChar& cell : row)
                        if (int(generator() % 10) < tenths)
                            cell = QChar(u'0' + int(generator() % ColorCount));
                boards << rows;
            }
            QTest::addRow("random %dx%d", n, n) << boards;
        }
    }
    void sameMapAsTheFullPasses()
    {
        QFETCH(QList<QStringList>, boards);
        for (const QStringList& rows : boards) {
            TEngineFixture f(rows);
            for (std::int32_t start = 0; start < f.Engine.CellCount; start += 5) {
                f.Engine.ComputeDistances(start);
                if (f.Engine.Distance != passesDistances(f.Engine, start))
                    QFAIL(qPrintable(QStringLiteral("start %1 on\n%2").arg(start).arg(rows.join(u'\n'))));
            }
        }
    }

    // On an empty board the ball goes down before it goes right, and shows on every cell it crosses.
    void moveBallWalksAShortestPathVerticalFirst()
    {
        TEngineFixture f(TEngineFixture::board(9, {0}, '4'));
        auto& e = f.Engine;
        e.SelectedCell = 0;
        e.ComputeDistances(0);
        f.clear();
        e.MoveBall(e.CellIndex(2, 2));
        const std::vector<std::string> expected = {
            "BallStepped 0 9 colour 4",
            "BallStepped 9 18 colour 4",
            "BallStepped 18 19 colour 4",
            "BallStepped 19 20 colour 4",
        };
        QCOMPARE(f.calls(), expected);
        QCOMPARE(e.SelectedCell, NoCell);
        QCOMPARE(e.Board.Cells[20], TCellValue(4));
        QCOMPARE(e.Board.Cells[0], TCellValue(-1));
        QCOMPARE(e.Board.FreeCells, 80);
    }

    void moveBallLeavesOtherBallsAlone()
    {
        TEngineFixture f({"5........", "2.3......", "..4......", "6........", ".........", ".........", ".........",
                          ".........", "........."});
        auto& e = f.Engine;
        e.SelectedCell = 0;
        e.ComputeDistances(0);
        const int target = e.CellIndex(1, 2);
        const int steps = e.Distance[target];
        QCOMPARE(steps, 3);  // right, then down past the green ball
        e.MoveBall(target);
        QCOMPARE(f.rows().mid(0, 4), (QStringList{".........", "2.3......", ".54......", "6........"}));
        QCOMPARE(f.countOf("BallStepped"), steps);
    }
};

QTEST_GUILESS_MAIN(TestReachability)
#include "test_reachability.moc"
