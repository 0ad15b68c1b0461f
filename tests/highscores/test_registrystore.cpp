// The high scores kept in the Windows registry, through the store the Windows program uses, under Wine.
#include "HighScoreStore.h"
#include "RegistryHighScoreStore.h"
#include "RegistryStore.h"

#include <QtTest>

#include <windows.h>

namespace {

const TBestplayer Default{QStringLiteral("Quib!"), QStringLiteral("29-Nov-2000"), 100};

void DeleteStore()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, "Zenkle");
}

// Sets values as another program, or an older version of the game, would have left them.
void WriteRaw(const std::string& section, const std::string& ident, const std::string& value)
{
    RegistryStore raw("Zenkle");
    raw.WriteString(section, ident, value);
    QVERIFY(!raw.Free());
}

std::optional<std::string> ReadRaw(const std::string& section, const std::string& ident)
{
    RegistryStore raw("Zenkle");
    std::optional<std::string> text = raw.ReadString(section, ident);
    (void)raw.Free();
    return text;
}

}  // namespace

class TestRegistryStore : public QObject {
    Q_OBJECT

private slots:
    void init() { DeleteStore(); }
    void cleanupTestCase() { DeleteStore(); }

    // A first start finds no key: it makes the key and its marker, reads thirty default entries, and the
    // first save stores all thirty, each as three string values.
    void aFirstStartStoresThirtyDefaults()
    {
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QVERIFY(RegistryStore("Zenkle").KeyExists("RegCleared"));
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
            QCOMPARE(table[k], Default);
        QCOMPARE(ReadRaw("Player1", "PlayerName"), std::nullopt);

        QCOMPARE(SaveHighScores(store, table), StoreFailure());
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k) {
            const std::string section = "Player" + std::to_string(k);
            QCOMPARE(ReadRaw(section, "PlayerName"), std::optional<std::string>("Quib!"));
            QCOMPARE(ReadRaw(section, "When"), std::optional<std::string>("29-Nov-2000"));
            QCOMPARE(ReadRaw(section, "Score"), std::optional<std::string>("100"));
        }
        QCOMPARE(ReadRaw("Player31", "Score"), std::nullopt);
    }

    // Each value that is missing or is not what it should be falls back to its own default; the load goes on.
    void valuesAreReadWithDefaults_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expectedScore");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("both set") << "250"
                                  << "Ada" << 250 << "Ada";
        QTest::newRow("score only") << "250" << QString() << 250 << "Quib!";
        QTest::newRow("name only") << QString() << "Ada" << 100 << "Ada";
        QTest::newRow("score not a number") << "many"
                                            << "Ada" << 100 << "Ada";
        QTest::newRow("score with a tail") << "250 points"
                                           << "Ada" << 100 << "Ada";
        QTest::newRow("empty name") << "250"
                                    << "" << 250 << "";
    }
    void valuesAreReadWithDefaults()
    {
        QFETCH(QString, score);
        QFETCH(QString, name);
        QFETCH(int, expectedScore);
        QFETCH(QString, expectedName);
        if (!score.isNull())
            WriteRaw("Player12", "Score", score.toStdString());
        if (!name.isNull())
            WriteRaw("Player12", "PlayerName", name.toStdString());

        HighScoreTable table;
        QCOMPARE(LoadHighScores(RegistryHighScoreStore(), table), StoreFailure());
        QCOMPARE(table[12], (TBestplayer{expectedName, QStringLiteral("29-Nov-2000"), expectedScore}));
        QCOMPARE(table[11], Default);
        QCOMPARE(table[13], Default);
    }

    // Entries stored before the marker existed are wiped once; what is stored after it stays.
    void oldScoresAreWipedOnce()
    {
        WriteRaw("Player5", "Score", "900");
        const RegistryHighScoreStore store;
        HighScoreTable first;
        QCOMPARE(StartHighScores(store, first), StoreFailure());
        QCOMPARE(first[5], Default);

        WriteRaw("Player5", "Score", "900");
        HighScoreTable second;
        QCOMPARE(StartHighScores(store, second), StoreFailure());
        QCOMPARE(second[5].Score, 900);
    }

    // A new entry is in the registry as soon as it is placed, in the level's own ten keys, and a later start
    // reads it back as it was entered, letters outside ASCII included.
    void aNewEntryIsStoredAtOnce()
    {
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        const TBestplayer entry{QStringLiteral("Zoë"), QStringLiteral("1-Jan-2027"), 500};
        QCOMPARE(AddHighScore(store, table, 2, entry), StoreFailure());

        QCOMPARE(ReadRaw("Player11", "Score"), std::optional<std::string>("500"));
        QCOMPARE(ReadRaw("Player11", "When"), std::optional<std::string>("1-Jan-2027"));
        // One byte a letter: the registry holds the name in the ANSI code page.
        QCOMPARE(ReadRaw("Player11", "PlayerName"), std::optional<std::string>("Zo\xEB"));
        QCOMPARE(ReadRaw("Player12", "Score"), std::optional<std::string>("100"));

        HighScoreTable later;
        QCOMPARE(StartHighScores(store, later), StoreFailure());
        QCOMPARE(later[11], entry);
        QCOMPARE(later[1], Default);
        QCOMPARE(later[21], Default);
    }
};

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "test_registrystore.moc"
