// Runs and scoring: which runs count, what they score, and that runs never wrap across the board's edges.
#include "EngineFixture.h"

#include <QtTest>

namespace {

// Balls are laid straight onto a board, CheckLines is called for the landing cell, and its run
// count is compared along with the score, the board and the recorded hook calls. Scoring rows give
// runs as a direction plus a length, drawn around the centre of a 15 x 15 board; edge rows give
// whole boards as text. CheckLines adds the removed balls to FreeCells, so that counter must match
// the board before the call.
struct TRun {
    int dc;
    int dr;
    int length;
};

const TRun Vertical{0, 1, 0}, Horizontal{1, 0, 0}, DownRight{1, 1, 0}, DownLeft{-1, 1, 0};

TRun run(TRun direction, int length)
{
    direction.length = length;
    return direction;
}

}  // namespace

// Lets QTest carry the type in a data column. The macro specialises a Qt template, so it stays at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<TRun>)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

class TestLines : public QObject {
    Q_OBJECT

private slots:
    // The points a move earns depend only on the runs it removes, never on the level.
    void scoresRunsThroughTheLandingCell_data()
    {
        QTest::addColumn<std::vector<TRun>>("runs");
        QTest::addColumn<int>("points");
        QTest::newRow("one of 5") << std::vector{run(Horizontal, 5)} << 10;
        QTest::newRow("one of 6") << std::vector{run(Vertical, 6)} << 12;
        QTest::newRow("one of 7") << std::vector{run(DownRight, 7)} << 18;
        QTest::newRow("one of 8") << std::vector{run(DownLeft, 8)} << 28;
        QTest::newRow("one of 9") << std::vector{run(Horizontal, 9)} << 42;
        QTest::newRow("one of 10") << std::vector{run(Vertical, 10)} << 60;
        QTest::newRow("two of 5, crossing") << std::vector{run(Vertical, 5), run(Horizontal, 5)} << 82;
        QTest::newRow("5 and 6, crossing") << std::vector{run(DownRight, 5), run(DownLeft, 6)} << 108;
        QTest::newRow("three of 5") << std::vector{run(Vertical, 5), run(Horizontal, 5), run(DownRight, 5)} << 298;
        QTest::newRow("four of 5") << std::vector{run(Vertical, 5), run(Horizontal, 5), run(DownRight, 5),
                                                  run(DownLeft, 5)}
                                   << 658;
        QTest::newRow("two of 8, crossing") << std::vector{run(Horizontal, 8), run(DownLeft, 8)} << 298;
    }
    void scoresRunsThroughTheLandingCell()
    {
        QFETCH(std::vector<TRun>, runs);
        QFETCH(int, points);
        TEngineFixture f(TEngineFixture::board(15, {}));
        auto& e = f.Engine;
        e.LineLength = 5;  // lets every row of the table be laid on one board
        const int centre = e.CellIndex(7, 7);
        int balls = 1;
        for (const TRun& r : runs) {
            for (int k = -(r.length / 2); k < r.length - r.length / 2; ++k) {
                if (k == 0)
                    continue;
                e.SetCell(e.CellIndex(7 + k * r.dc, 7 + k * r.dr), 3);
                ++balls;
            }
        }
        e.SetCell(centre, 3);
        e.Board.FreeCells = e.CellCount - balls;
        e.Board.GameScore = 5;

        QCOMPARE(e.CheckLines(centre), static_cast<int>(runs.size()));
        QCOMPARE(e.Board.GameScore, 5 + points);
        QCOMPARE(e.Board.FreeCells, e.CellCount);
        QCOMPARE(f.rows().join(QString()).count(u'.'), e.CellCount);
        // The run is told gone once, with every ball it took and the landing ball last.
        const std::vector<std::string> calls = f.calls();
        QCOMPARE(calls.size(), std::size_t(1));
        QCOMPARE(f.countOf("RunCleared"), 1);
        QVERIFY(calls.back().ends_with(" points " + std::to_string(points) + " score " + std::to_string(5 + points)));
        QCOMPARE(int(f.cleared().size()), balls);
        QCOMPARE(f.cleared().back(), centre);
        for (const std::int32_t cell : f.cleared())
            QCOMPARE(e.Board.Cells[cell], TCellValue(-1));
    }

    // A run stops where the board's row or side ends, and at any other colour or empty cell.
    void runsEndAtEdgesAndOtherColours_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("landing");
        QTest::addColumn<int>("runs");
        QTest::newRow("row end does not join the next row") << TEngineFixture::board(9, {6, 7, 8, 9, 10}) << 8 << 0;
        QTest::newRow("row start does not join the previous row")
            << TEngineFixture::board(9, {6, 7, 8, 9, 10}) << 9 << 0;
        QTest::newRow("a run of 5 that ends at the row end counts")
            << TEngineFixture::board(9, {4, 5, 6, 7, 8}) << 8 << 1;
        QTest::newRow("down-right from the last column wraps to nothing")
            << TEngineFixture::board(9, {8, 18, 28, 38, 48}) << 18 << 0;
        QTest::newRow("down-left from the first column wraps to nothing")
            << TEngineFixture::board(9, {1, 9, 17, 25, 33, 41}) << 17 << 0;
        QTest::newRow("one short of the run length") << TEngineFixture::board(11, {0, 1, 2, 3, 4}) << 2 << 0;
        QTest::newRow("landing ball joins both sides into one run")
            << TEngineFixture::board(11, {0, 1, 2, 3, 4, 5}) << 3 << 1;
        QTest::newRow("another colour ends the run")
            << QStringList{"112111111", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."}
            << 4 << 1;
        QTest::newRow("an empty cell ends the run")
            << QStringList{"11.1111..", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."}
            << 4 << 0;
    }
    void runsEndAtEdgesAndOtherColours()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, landing);
        QFETCH(int, runs);
        TEngineFixture f(rows);
        const QStringList before = f.rows();
        QCOMPARE(f.Engine.CheckLines(landing), runs);
        if (runs == 0) {
            // Nothing happens at all: nothing told, no score.
            QCOMPARE(f.rows(), before);
            QVERIFY(f.calls().empty());
            QCOMPARE(f.Engine.Board.GameScore, 0);
        }
    }

    // The run that clears is the level's own, from its row of the table: a level of the same size
    // as another, with runs of another length, keeps its own length.
    void runLengthComesFromTheLevelsRow_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("lineLength");
        for (int level = 1; level <= LevelCount; ++level)
            QTest::addRow("%s", LevelOf(level).Name) << level << LevelOf(level).BoardSize << LevelOf(level).LineLength;
        QTest::newRow("a second level of 9 x 9, runs of 6") << LevelCount + 1 << 9 << 6;
    }
    void runLengthComesFromTheLevelsRow()
    {
        QFETCH(int, level);
        QFETCH(int, size);
        QFETCH(int, lineLength);
        TEngineFixture f;
        f.Engine.SetLevel(level, {size, lineLength, "", ""});
        QCOMPARE(f.Engine.Level, level);
        QCOMPARE(f.Engine.Cols, size);
        // A run one short of the length stays; the run of the length clears.
        for (int k = 0; k < lineLength - 1; ++k)
            f.Engine.SetCell(k, 2);
        QCOMPARE(f.Engine.CheckLines(0), 0);
        f.Engine.SetCell(lineLength - 1, 2);
        QCOMPARE(f.Engine.CheckLines(0), 1);
    }

    void removesOnlyTheRunAndTheLandingBall()
    {
        // The ball at index 8 is cut off by the gap at 7, and the one at index 10 touches the run
        // without forming another; both must stay. The 7 removed balls raise the free cells from
        // 71 to 78.
        TEngineFixture f({"1111111.1", "21.......", ".........", ".........", ".........", ".........", ".........",
                          ".........", "........."});
        QCOMPARE(f.Engine.CheckLines(3), 1);
        QCOMPARE(f.rows().mid(0, 2), (QStringList{"........1", "21......."}));
        QCOMPARE(f.Engine.Board.GameScore, 18);  // a run of 7 at Beginner
        QCOMPARE(f.Engine.Board.FreeCells, 78);
    }
};

QTEST_GUILESS_MAIN(TestLines)
#include "test_lines.moc"
