// The start-up seed: ZENKLE_SEED replays one game's random draws exactly; anything else leaves the clock in charge.
#include "RandomSource.h"

#include <QtTest>
#include <vector>

namespace {

// The source is taken by value, so the draws advance a copy. The replay test relies on this when
// it calls Draws(first) twice and expects the same sequence both times.
std::vector<std::int32_t> Draws(TRandomSource source)
{
    std::vector<std::int32_t> draws;
    for (const std::int32_t n : {7, 81, 7, 80, 7, 79, 7, 3, 7, 1})
        draws.push_back(source.Next(n));
    return draws;
}

TRandomSource Seeded(std::uint32_t seed)
{
    TRandomSource source;
    source.Seed(seed);
    return source;
}

// Whether a seed lies between two clock readings taken around it (the clock restarts at midnight).
bool BetweenClockReadings(std::uint32_t seed, std::uint32_t before, std::uint32_t after)
{
    // With before 900 and after 5 the clock has restarted in between, so 950 and 3 both pass while
    // 500 fails.
    return before <= after ? before <= seed && seed <= after : seed >= before || seed <= after;
}

}  // namespace

class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, so a value set by one row cannot leak into the
    // "unset" row, which sets nothing itself.
    void cleanup() { qunsetenv("ZENKLE_SEED"); }

    void seedFromTheEnvironmentReplaysTheDraws_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("a seed") << QByteArray("20261215") << quint32(20261215);
        QTest::newRow("zero") << QByteArray("0") << quint32(0);
        // This is 2^32 - 1, the last value a quint32 holds; the clock test's table takes the next
        // number up.
        QTest::newRow("the largest") << QByteArray("4294967295") << quint32(4294967295u);
        QTest::newRow("blanks around it") << QByteArray(" 4242\n") << quint32(4242);
    }
    void seedFromTheEnvironmentReplaysTheDraws()
    {
        QFETCH(QByteArray, value);
        QFETCH(quint32, seed);
        qputenv("ZENKLE_SEED", value);
        QCOMPARE(TRandomSource::StartSeed(), seed);
        TRandomSource first;
        first.Seed(TRandomSource::StartSeed());
        TRandomSource second;
        second.Seed(TRandomSource::StartSeed());
        QCOMPARE(Draws(first), Draws(second));
        // Two equal replays could still share a wrong seed, so the draws are also compared with a
        // source seeded directly from the row.
        QCOMPARE(Draws(first), Draws(Seeded(seed)));
    }

    // A value that is no seed must not quietly fix the game to seed 0 or to a wrapped number.
    void anythingElseSeedsFromTheClock_data()
    {
        QTest::addColumn<QByteArray>("value");
        // Tells an absent variable from an empty one, since both rows carry an empty byte array.
        QTest::addColumn<bool>("set");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("a word") << QByteArray("random") << true;
        QTest::newRow("trailing letters") << QByteArray("12abc") << true;
        QTest::newRow("negative") << QByteArray("-1") << true;
        // Cut to 32 bits this would become 0, and the -1 above would become 4294967295.
        QTest::newRow("too large") << QByteArray("4294967296") << true;
        QTest::newRow("a fraction") << QByteArray("1.5") << true;
    }
    void anythingElseSeedsFromTheClock()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, set);
        if (set)
            qputenv("ZENKLE_SEED", value);
        // The clock moves on between calls, so no exact seed can be expected; the two readings
        // must enclose StartSeed() in this order.
        const std::uint32_t before = TRandomSource::ClockSeed();
        const std::uint32_t seed = TRandomSource::StartSeed();
        const std::uint32_t after = TRandomSource::ClockSeed();
        QVERIFY2(BetweenClockReadings(seed, before, after),
                 qPrintable(QStringLiteral("seed %1 is not the clock's %2..%3").arg(seed).arg(before).arg(after)));
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_randomsource.moc"
