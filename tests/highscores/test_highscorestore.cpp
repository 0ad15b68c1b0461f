// Tests of the high-score table and its file store: loading, saving, the one-time wipe, ranking, failures.
#include "FileStore.h"
#include "HighScoreStore.h"
#include "StoreTestKit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace StoreTestKit;

Q_DECLARE_METATYPE(QJsonValue)

namespace {

// A table whose level holds these scores from place 1 down (named by score), the rest defaults.
HighScoreTable TableWithScores(int level, const QList<int>& scores)
{
    HighScoreTable table;
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
        table[k] = DefaultEntry();
    for (int p = 1; p <= scores.size(); ++p)
        table[HighScoreTable::Bottom(level) + p] = {QString::number(scores[p - 1]), "1-Jan-2020", scores[p - 1]};
    return table;
}

QList<int> ScoresOf(const HighScoreTable& table, int level)
{
    QList<int> scores;
    for (int k = HighScoreTable::Bottom(level) + 1; k <= HighScoreTable::Top(level); ++k)
        scores << table[k].Score;
    return scores;
}

}  // namespace

class TestHighScoreStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path_;

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(
            QStringLiteral("%1/%2/highscores.json").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
        QDir().mkpath(QFileInfo(path_).absolutePath());
    }

    // The store must live in the config folder named by XDG_CONFIG_HOME, so that tests and users can move it.
    void userStoreLivesUnderXdgConfigHome()
    {
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        QVERIFY2(!configHome.isEmpty(), "the test runs with a private XDG_CONFIG_HOME");
        const QString expected = QString::fromLocal8Bit(configHome) + "/zenkle/highscores.json";
        QCOMPARE(FileStore::UserFilePath(), expected);
        QCOMPARE(OpenUserHighScoreStore()->Location(), expected);
    }

    void freshStoreLoadsThirtyDefaults()
    {
        const FileStore store(path_);
        const HighScoreTable table = LoadedFrom(store);
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
            QCOMPARE(table[k], DefaultEntry());
        QCOMPARE(ReadTree(path_), QJsonObject({{"RegCleared", QJsonObject()}}));
    }

    // The first exit turns the defaults into stored entries, "Player1" to "Player30", all text.
    void firstExitStoresTheWholeTree()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!SaveHighScores(store, table));

        QJsonObject expected{{"RegCleared", QJsonObject()}};
        for (int k = 1; k <= 30; ++k)
            expected.insert(QStringLiteral("Player%1").arg(k),
                            QJsonObject{{"PlayerName", "Quib!"}, {"When", "29-Nov-2000"}, {"Score", "100"}});
        QCOMPARE(ReadTree(path_), expected);
    }

    void scoreText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loaded");
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("lowest 32-bit") << "-2147483648" << std::numeric_limits<std::int32_t>::min();
        QTest::newRow("highest 32-bit") << "2147483647" << std::numeric_limits<std::int32_t>::max();
        QTest::newRow("past 32 bits") << "2147483648" << 100;
        QTest::newRow("past 32 bits, negative") << "-2147483649" << 100;
        QTest::newRow("letters") << "abc" << 100;
        QTest::newRow("empty") << "" << 100;
        QTest::newRow("digits then letters") << "12abc" << 100;
        QTest::newRow("fraction") << "12.5" << 100;
        QTest::newRow("hexadecimal") << "0x10" << 100;
        QTest::newRow("hundred thousand digits") << QString(100000, '9') << 100;
    }
    void scoreText()
    {
        QFETCH(QString, stored);
        QFETCH(int, loaded);
        QJsonObject tree = TreeOf({DefaultEntry(), {"Bea", "2-Feb-2002", 77}});
        tree.insert("Player1", QJsonObject{{"PlayerName", "Ann"}, {"When", "1-Jan-2001"}, {"Score", stored}});
        WriteTree(path_, tree);

        const HighScoreTable table = LoadedFrom(FileStore(path_));
        QCOMPARE(table[1], (TBestplayer{"Ann", "1-Jan-2001", loaded}));
        QCOMPARE(table[2], (TBestplayer{"Bea", "2-Feb-2002", 77}));
    }

    // Regression: a number typed by hand where the game writes text ("Score": 900) loaded as the
    // default and the next save wrote the default over it. A whole number is read as typed, and
    // saved as its text; nothing else in the file changes.
    void numberInPlaceOfTextIsReadAsTyped_data()
    {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");  // as the game writes it back
        QTest::newRow("score as a number") << "Score" << QJsonValue(900) << "900";
        QTest::newRow("negative score") << "Score" << QJsonValue(-5) << "-5";
        QTest::newRow("score in exponent form") << "Score" << QJsonValue(1e3) << "1000";
        QTest::newRow("highest 32-bit score") << "Score" << QJsonValue(2147483647.0) << "2147483647";
        QTest::newRow("lowest 32-bit score") << "Score" << QJsonValue(-2147483648.0) << "-2147483648";
        QTest::newRow("name as a number") << "PlayerName" << QJsonValue(7) << "7";
        QTest::newRow("date as a number") << "When" << QJsonValue(20011129) << "20011129";
        // Up to 2^53 a number holds every whole number, so what is read is what was typed.
        QTest::newRow("name as the highest exact number")
            << "PlayerName" << QJsonValue(9007199254740991.0) << "9007199254740991";
        QTest::newRow("name as the lowest exact number")
            << "PlayerName" << QJsonValue(-9007199254740991.0) << "-9007199254740991";
    }
    void numberInPlaceOfTextIsReadAsTyped()
    {
        QFETCH(QString, ident);
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QList<TBestplayer> stored;
        for (int k = 1; k <= 30; ++k)
            stored << TBestplayer{QStringLiteral("Name%1").arg(k), QStringLiteral("%1-Mar-2003").arg(k), 1000 - k};
        QJsonObject tree = TreeOf(stored);
        QJsonObject third = tree.value("Player3").toObject();
        third.insert(ident, value);
        tree.insert("Player3", third);
        WriteTree(path_, tree);

        const FileStore store(path_);
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        TBestplayer expectedThird = stored[2];
        if (ident == "PlayerName")
            expectedThird.Name = text;
        if (ident == "When")
            expectedThird.Date = text;
        if (ident == "Score")
            expectedThird.Score = text.toInt();
        QCOMPARE(table[3], expectedThird);

        QVERIFY(!SaveHighScores(store, table));
        third.insert(ident, text);
        tree.insert("Player3", third);
        QCOMPARE(ReadTree(path_), tree);
        QCOMPARE(QDir(QFileInfo(path_).absolutePath()).entryList(QDir::Files), QStringList{"highscores.json"});
    }

    // A name left empty is a name: the value exists, so the default must not replace it.
    void emptyNameIsStoredAndLoadedEmpty()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!AddHighScore(store, table, 1, {"", "3-Mar-2003", 500}));
        QCOMPARE(ReadTree(path_).value("Player1").toObject().value("PlayerName"), QJsonValue(""));
        QCOMPARE(LoadedFrom(store)[1], (TBestplayer{"", "3-Mar-2003", 500}));
    }

    void entryWithOnlyAScoreTakesDefaultNameAndDate()
    {
        QJsonObject tree = TreeOf({});
        tree.insert("Player12", QJsonObject{{"Score", "-7"}});
        WriteTree(path_, tree);
        QCOMPARE(LoadedFrom(FileStore(path_))[12], (TBestplayer{"Quib!", "29-Nov-2000", -7}));
    }

    void tablesOutOfOrderLoadAndSaveUnchanged()
    {
        QList<TBestplayer> stored;
        for (int k = 1; k <= 30; ++k)
            stored << TBestplayer{QStringLiteral("P%1").arg(k), "1-Jan-2001", (k * 37) % 11 - 5};
        WriteTree(path_, TreeOf(stored));
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(table[k], stored[k - 1]);
        QVERIFY(!SaveHighScores(store, table));
        QCOMPARE(ReadTree(path_), TreeOf(stored));
    }

    void oneTimeWipe_data()
    {
        QTest::addColumn<bool>("withMarker");
        QTest::newRow("marker present: entries kept") << true;
        QTest::newRow("marker absent: entries wiped") << false;
    }
    void oneTimeWipe()
    {
        QFETCH(bool, withMarker);
        const TBestplayer valid{"Ann", "1-Jan-2001", 900};
        WriteTree(path_, TreeOf(QList<TBestplayer>(30, valid), withMarker));
        const FileStore store(path_);

        QCOMPARE(LoadedFrom(store)[1], withMarker ? valid : DefaultEntry());
        QVERIFY(ReadTree(path_).value("RegCleared").isObject());

        // Once the marker is there, entries saved later survive every start.
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!AddHighScore(store, table, 1, {"Bob", "2-Feb-2002", 5000}));
        QCOMPARE(LoadedFrom(store)[1], (TBestplayer{"Bob", "2-Feb-2002", 5000}));
    }

    // Regression: a store file that could not be parsed was read as an empty store, and the start-up
    // wipe then wrote defaults over it: one stray comma from a hand edit lost all thirty entries.
    void damagedFileIsKeptAsideAndStoreStartsAfresh_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        AddDamagedStoreFileRows();
        QTest::newRow("garbage text") << QByteArray("Player1 = Ann; score: lots\n[[[");
        QTest::newRow("nested a million deep") << QByteArray(1000000, '[');
        QTest::newRow("larger than any store") << QByteArray(17 * 1024 * 1024, ' ') + "{}";
        QTest::newRow("invalid UTF-8 in a name")
            << QByteArray("{\"RegCleared\":{},\"Player1\":{\"PlayerName\":\"\xff\xfe\xc0\",\"Score\":\"5\"}}");
        // Hand edits the game cannot read as meant: values of another type, keys it never writes.
        // Each would once have loaded as a default and been saved over.
        const auto edited = [](const QByteArray& entry) {
            return "{\"RegCleared\": {}, \"Player1\": {\"PlayerName\": \"Ann\", \"When\": \"1-Jan-2026\", "
                   "\"Score\": \"900\"}, " +
                   entry + "}";
        };
        QTest::newRow("score as a fraction") << edited("\"Player2\": {\"Score\": 12.5}");
        QTest::newRow("score as a number past 32 bits") << edited("\"Player2\": {\"Score\": 3000000000}");
        // The first numbers past each limit, which a limit off by one would take.
        QTest::newRow("score as the first number past 32 bits") << edited("\"Player2\": {\"Score\": 2147483648}");
        QTest::newRow("score as the first number below 32 bits") << edited("\"Player2\": {\"Score\": -2147483649}");
        // -9007199254740993 reads as -2^53 as well: from 2^53 on, a number may not be the one typed.
        QTest::newRow("name as the first number past the exact ones")
            << edited("\"Player2\": {\"PlayerName\": 9007199254740992}");
        QTest::newRow("name as the first number below the exact ones")
            << edited("\"Player2\": {\"PlayerName\": -9007199254740992}");
        QTest::newRow("score as true") << edited("\"Player2\": {\"Score\": true}");
        QTest::newRow("name as an object") << edited("\"Player2\": {\"PlayerName\": {\"first\": \"Bo\"}}");
        QTest::newRow("date as a list") << edited("\"Player2\": {\"When\": [\"1-Jan-2001\"]}");
        QTest::newRow("date as null") << edited("\"Player2\": {\"When\": null}");
        QTest::newRow("name as a fraction") << edited("\"Player2\": {\"PlayerName\": 1.5}");
        QTest::newRow("entry as text") << edited("\"Player3\": \"Cid 700\"");
        QTest::newRow("entry as a list") << edited("\"Player3\": [\"Cid\", \"1-Jan-2001\", \"700\"]");
        QTest::newRow("marker holding a value") << edited("\"RegCleared\": {\"done\": true}");
        QTest::newRow("marker as true") << QByteArray("{\"RegCleared\": true, \"Player1\": {\"Score\": \"900\"}}");
        QTest::newRow("a value name the game never writes") << edited("\"Player2\": {\"Comment\": \"my best\"}");
        QTest::newRow("an entry past 30") << edited("\"Player31\": {\"Score\": \"800\"}");
        QTest::newRow("an entry with a leading zero") << edited("\"Player02\": {\"Score\": \"800\"}");
        QTest::newRow("another program's settings") << edited("\"editor\": {\"font\": \"mono\"}");
    }
    void damagedFileIsKeptAsideAndStoreStartsAfresh()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(path_, bytes);
        const FileStore store(path_);
        HighScoreTable table;
        const StoreFailure told = StartHighScores(store, table);
        for (int k = 1; k <= 30; ++k)
            QCOMPARE(table[k], DefaultEntry());
        QVERIFY(!SaveHighScores(store, table));

        const QStringList aside = QDir(QFileInfo(path_).absolutePath()).entryList({"highscores.json.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        const QString asidePath = QFileInfo(path_).absolutePath() + "/" + aside[0];
        QVERIFY(QRegularExpression("^highscores\\.json\\.unreadable-\\d{8}-\\d{6}$").match(aside[0]).hasMatch());
        QVERIFY(ReadBytes(asidePath) == bytes);
        QCOMPARE(LoadedFrom(store), table);
        QCOMPARE(ReadTree(path_).keys().size(), 31);

        // Told once, at start, naming both files.
        QVERIFY(told.has_value());
        QVERIFY2(told->contains(path_ + " could not be read") && told->contains(asidePath), qPrintable(*told));
        QCOMPARE(told->count(asidePath), 1);
        QVERIFY(store.TakeNotices().isEmpty());
    }

    // A store file with a UTF-8 byte order mark, as Windows editors save it, is read, not set aside;
    // so is one with a mark further in, which is no character of the store either.
    void byteOrderMarkIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray stored = QJsonDocument(TreeOf({{"Ann", "1-Jan-2001", 500}})).toJson();
        QTest::newRow("before the file") << "\xEF\xBB\xBF" + stored;
        // Qt's reader hides the mark in the key's text: the key looks like the game's own, yet the
        // entry looked up by its name is not there.
        QTest::newRow("inside a key") << QByteArray(stored).replace("\"Player1\"", "\"\xEF\xBB\xBFPlayer1\"");
    }
    void byteOrderMarkIsRead()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes.contains("\xEF\xBB\xBF"));
        WriteBytes(path_, bytes);
        const FileStore store(path_);
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QCOMPARE(table[1], (TBestplayer{"Ann", "1-Jan-2001", 500}));
        // The table shown is the one the file keeps.
        QVERIFY(!SaveHighScores(store, table));
        QCOMPARE(LoadedFrom(FileStore(path_)), table);
    }

    // When the damaged file cannot be set aside, the promise made at start holds all run long:
    // not one byte is written to the store, even once writing would work again.
    void damagedFileThatCannotBeSetAsideIsNeverWritten()
    {
        const QString folder = QFileInfo(path_).absolutePath();
        ReadOnlyLater readOnly(folder);
        if (!readOnly.Usable())
            QSKIP("cannot mount a tmpfs here");
        const QByteArray damaged("{\"RegCleared\": {}, \"Player1\": {\"PlayerName\": \"Ann\",}}");
        WriteBytes(path_, damaged);
        readOnly.MakeReadOnly();

        const FileStore store(path_, std::chrono::milliseconds(0));
        HighScoreTable table;
        const StoreFailure told = StartHighScores(store, table);
        QVERIFY(told.has_value());
        QVERIFY2(told->contains(path_) && told->contains(path_ + ".unreadable-") &&
                     told->contains("writes no high scores during this run"),
                 qPrintable(*told));
        QCOMPARE(table[1], DefaultEntry());

        readOnly.MakeWritable();
        const StoreFailure failure = AddHighScore(store, table, 1, {"Bob", "2-Feb-2002", 700});
        QVERIFY(failure.has_value());
        QCOMPARE(table[1].Name, "Bob");
        QVERIFY(SaveHighScores(store, table).has_value());
        QVERIFY(ReadBytes(path_) == damaged);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"highscores.json"});

        // The next run sets it aside and saves.
        const FileStore nextRun(path_);
        HighScoreTable next;
        QVERIFY(StartHighScores(nextRun, next).has_value());
        QVERIFY(!AddHighScore(nextRun, next, 1, {"Cid", "3-Mar-2003", 800}));
        QCOMPARE(LoadedFrom(nextRun)[1].Name, "Cid");
    }

    // A file damaged while the game runs is set aside by the next batch, which then saves.
    void fileDamagedWhileRunningIsSetAsideAtTheNextSave()
    {
        const FileStore store(path_);
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QVERIFY(!AddHighScore(store, table, 1, {"Ann", "1-Jan-2001", 500}));
        const QByteArray damaged = ReadBytes(path_).chopped(3);
        WriteBytes(path_, damaged);

        QVERIFY(!AddHighScore(store, table, 1, {"Bob", "2-Feb-2002", 400}));
        QCOMPARE(ScoresOf(LoadedFrom(store), 1), (QList<int>{400, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
        const QStringList notices = store.TakeNotices();
        QCOMPARE(notices.size(), 1);
        const QString aside = notices[0].section(" as ", 1).section(", and", 0, 0);
        QVERIFY2(ReadBytes(aside) == damaged, qPrintable(notices[0]));
    }

    // Everything that goes wrong reading the store at start is told, each thing once.
    void startFailureIsToldOnce_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("named");  // what the message must name, relative to the store's folder
        QTest::newRow("the store folder's parent is a regular file") << "parent is a file"
                                                                     << "zenkle";
        QTest::newRow("a folder where the file should be") << "folder at the file"
                                                           << "highscores.json";
        QTest::newRow("a pipe where the file should be") << "pipe at the file"
                                                         << "highscores.json";
    }
    void startFailureIsToldOnce()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, named);
        const QString folder = QFileInfo(path_).absolutePath();
        QString path = path_;
        if (obstacle == "parent is a file") {
            WriteBytes(folder + "/config", "not a folder");
            path = folder + "/config/zenkle/highscores.json";
            named = folder + "/config/" + named;
        } else if (obstacle == "folder at the file") {
            QVERIFY(QDir().mkdir(path));
            named = folder + "/" + named;
        } else {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            named = folder + "/" + named;
        }
        const FileStore store(path, std::chrono::milliseconds(0));
        HighScoreTable table;
        const StoreFailure told = StartHighScores(store, table);
        QVERIFY(told.has_value());
        QVERIFY2(told->count(named) == 1, qPrintable(*told));
        // The game goes on; what it cannot save is said when it tries, and nothing is moved or replaced.
        QVERIFY(AddHighScore(store, table, 1, {"Ann", "1-Jan-2001", 500}).has_value());
        QCOMPARE(table[1].Name, "Ann");
        QVERIFY(store.TakeNotices().isEmpty());
        QVERIFY(!QFileInfo(path).isFile());
    }

    void hugeValuesLoadAsStored()
    {
        const TBestplayer huge{QString(200000, QChar(0x263A)), QString(50000, 'D'), -123456789};
        WriteTree(path_, TreeOf({huge}));
        QCOMPARE(LoadedFrom(FileStore(path_))[1], huge);
    }

    void rank_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("newScore");
        QTest::addColumn<int>("index");  // 0: does not enter
        QTest::addColumn<QList<int>>("after");
        const QList<int> defaults(10, 100);
        QTest::newRow("equal to a full default table") << 1 << defaults << 100 << 0 << defaults;
        QTest::newRow("one above the defaults: place 1")
            << 1 << defaults << 101 << 1 << QList<int>{101, 100, 100, 100, 100, 100, 100, 100, 100, 100};
        QTest::newRow("zero against a 10th of zero") << 1 << QList<int>(10, 0) << 0 << 0 << QList<int>(10, 0);
        QTest::newRow("tie goes below both 400s")
            << 1 << QList<int>{500, 400, 400, 300, 200, 100, 90, 80, 70, 60} << 400 << 4
            << QList<int>{500, 400, 400, 400, 300, 200, 100, 90, 80, 70};
        QTest::newRow("beats only the 10th: place 10, no shift")
            << 1 << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 50} << 60 << 10
            << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 60};
        QTest::newRow("negative scores") << 1 << QList<int>(10, -10) << -9 << 1
                                         << QList<int>{-9, -10, -10, -10, -10, -10, -10, -10, -10, -10};
        QTest::newRow("Intermediate lands in 11-20")
            << 2 << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 50} << 650 << 14
            << QList<int>{900, 800, 700, 650, 600, 500, 400, 300, 200, 100};
        QTest::newRow("Expert lands in 21-30")
            << 3 << QList<int>{900, 800, 700, 600, 500, 400, 300, 200, 100, 50} << 1000 << 21
            << QList<int>{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
        QTest::newRow("Expert place 10") << 3 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << 1 << 30
                                         << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
    }
    void rank()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, scores);
        QFETCH(int, newScore);
        QFETCH(int, index);
        QFETCH(QList<int>, after);
        HighScoreTable table = TableWithScores(level, scores);
        const HighScoreTable before = table;
        const TBestplayer entry{"New", "4-Apr-2004", newScore};

        QCOMPARE(table.Place(level, entry), index);
        QCOMPARE(ScoresOf(table, level), after);
        if (index != 0) {
            QCOMPARE(table[index], entry);
            // Everything below moved down one place, whole entries, the level's last dropped.
            for (int k = index + 1; k <= HighScoreTable::Top(level); ++k)
                QCOMPARE(table[k], before[k - 1]);
        }
        for (int other = 1; other <= 3; ++other)
            if (other != level)
                QCOMPARE(ScoresOf(table, other), ScoresOf(before, other));
    }

    // Regression: new high scores reached the store only at a normal exit, so a crash lost them.
    void newEntryIsStoredAtOnce()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!AddHighScore(store, table, 2, {"Ann", "5-May-2005", 300}));
        QCOMPARE(LoadedFrom(store)[11], (TBestplayer{"Ann", "5-May-2005", 300}));
        QVERIFY(table.Unsaved().empty());
    }

    // Regression: two copies running at once each wrote their whole table at exit, so the copy
    // that exited last overwrote the other's new entries.
    void twoCopiesKeepEachOthersEntries()
    {
        const FileStore store(path_);
        HighScoreTable first = LoadedFrom(store);
        HighScoreTable second = LoadedFrom(store);

        QVERIFY(!AddHighScore(store, first, 1, {"Ann", "1-Jan-2001", 500}));
        QVERIFY(!AddHighScore(store, second, 1, {"Bob", "1-Jan-2001", 400}));
        QCOMPARE(second[1].Name, "Ann");
        QCOMPARE(second[2].Name, "Bob");

        QVERIFY(!SaveHighScores(store, first));  // the first copy exits, the second goes on
        QVERIFY(!AddHighScore(store, second, 1, {"Cid", "1-Jan-2001", 450}));
        QVERIFY(!SaveHighScores(store, second));
        QCOMPARE(ScoresOf(LoadedFrom(store), 1), (QList<int>{500, 450, 400, 100, 100, 100, 100, 100, 100, 100}));
        QCOMPARE(first[1].Name, "Ann");
    }

    // Two equal entries are two games: the same name, day and score twice stay twice, in memory and
    // in the store, whether this copy placed both, the second's first save failed, or another copy
    // of the game placed the first.
    void equalEntriesAreAllKept_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("both placed by this copy") << "this copy";
        QTest::newRow("the second's first save failed") << "failed save";
        QTest::newRow("the first placed by another copy") << "other copy";
    }
    void equalEntriesAreAllKept()
    {
        QFETCH(QString, how);
        const FileStore store(path_, std::chrono::milliseconds(0));
        HighScoreTable table = LoadedFrom(store);
        const TBestplayer bob{"Bob", "15-Dec-2026", 500};
        if (how == "other copy") {
            HighScoreTable other = LoadedFrom(store);
            QVERIFY(!AddHighScore(store, other, 1, bob));
        } else {
            QVERIFY(!AddHighScore(store, table, 1, bob));
        }
        if (how == "failed save") {
            QLockFile otherCopy(path_ + ".lock");
            QVERIFY(otherCopy.tryLock(0));
            QVERIFY(AddHighScore(store, table, 1, bob).has_value());
        } else {
            QVERIFY(!AddHighScore(store, table, 1, bob));
        }
        const QList<int> expected{500, 500, 100, 100, 100, 100, 100, 100, 100, 100};
        QCOMPARE(ScoresOf(table, 1), expected);
        QVERIFY(!SaveHighScores(store, table));
        QCOMPARE(ScoresOf(table, 1), expected);
        const HighScoreTable stored = LoadedFrom(store);
        QCOMPARE(ScoresOf(stored, 1), expected);
        QCOMPARE(stored[1], bob);
        QCOMPARE(stored[2], bob);
    }

    // The same between real processes at once: every equal score of either copy is kept.
    void equalEntriesOfTwoProcessesAreAllKept()
    {
        const QStringList games{"1:500", "1:500", "1:500", "3:700", "3:700"};
        QProcess copies[2];
        for (QProcess& copy : copies)
            copy.start(ZENKLE_STORE_DRIVER, QStringList{"play", path_, "Bob"} + games);
        for (QProcess& copy : copies) {
            QVERIFY(copy.waitForFinished(300000));
            const QString output = QString::fromLocal8Bit(copy.readAllStandardOutput());
            QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, qPrintable(output));
        }
        const HighScoreTable stored = LoadedFrom(FileStore(path_));
        QCOMPARE(ScoresOf(stored, 1), (QList<int>{500, 500, 500, 500, 500, 500, 100, 100, 100, 100}));
        QCOMPARE(ScoresOf(stored, 3), (QList<int>{700, 700, 700, 700, 100, 100, 100, 100, 100, 100}));
        for (int k : {1, 6, 21, 24})
            QCOMPARE(stored[k], (TBestplayer{"Bob", "1-Jan-2001", stored[k].Score}));
    }

    void failedSave_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("a full tmpfs") << "full tmpfs";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("another copy holds the lock") << "lock";
    }
    // Regression: a save that failed went unreported; it must say so, keep the table in memory
    // and leave the stored file exactly as it was, then succeed once the obstacle is gone.
    void failedSave()
    {
        QFETCH(QString, obstacle);
        const QString folder = QFileInfo(path_).absolutePath();
        // Faults that hold for root too: a real file system that is full or mounted read-only.
        std::unique_ptr<Tmpfs> smallDisk;
        std::unique_ptr<ReadOnlyLater> readOnly;
        if (obstacle == "full tmpfs") {
            smallDisk = std::make_unique<Tmpfs>(folder, 256 * 1024);
            if (!smallDisk->Mounted())
                QSKIP("cannot mount a tmpfs here: only root can");
        } else if (obstacle == "read-only folder") {
            readOnly = std::make_unique<ReadOnlyLater>(folder);
            if (!readOnly->Usable())
                QSKIP("cannot mount a tmpfs here");
        }
        const FileStore store(path_, std::chrono::milliseconds(0));
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!AddHighScore(store, table, 1, {"Old", "1-Jan-2001", 200}));
        const QByteArray storedBefore = ReadBytes(path_);

        const TBestplayer newEntry{"New", "2-Feb-2002", 900};
        StoreFailure failure;
        if (obstacle == "disk full") {
            const DiskFullAfter full(256);
            failure = AddHighScore(store, table, 1, newEntry);
        } else if (obstacle == "full tmpfs") {
            // One page left: room for the lock file, none for the new store, so the write itself fails.
            const QString filler = smallDisk->Fill(1);
            failure = AddHighScore(store, table, 1, newEntry);
            QVERIFY(QFile::remove(filler));
            QVERIFY2(failure && failure->contains(QStringLiteral("could not be written")),
                     qPrintable(failure.value_or("no failure")));
        } else if (obstacle == "read-only folder") {
            readOnly->MakeReadOnly();
            failure = AddHighScore(store, table, 1, newEntry);
            readOnly->MakeWritable();
        } else {
            QLockFile otherCopy(path_ + ".lock");
            QVERIFY(otherCopy.tryLock(0));
            failure = AddHighScore(store, table, 1, newEntry);
        }

        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains(QDir::toNativeSeparators(path_)), qPrintable(*failure));
        QCOMPARE(ReadBytes(path_), storedBefore);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"highscores.json"});
        QCOMPARE(table[1], newEntry);
        QCOMPARE(table[2].Name, "Old");

        // The exit save, with the obstacle gone, stores the entry once.
        QVERIFY(!SaveHighScores(store, table));
        const HighScoreTable stored = LoadedFrom(store);
        QCOMPARE(ScoresOf(stored, 1), (QList<int>{900, 200, 100, 100, 100, 100, 100, 100, 100, 100}));
        QVERIFY(table.Unsaved().empty());
    }

    // A save that was stopped after its entry reached the store must not place that entry twice.
    void entryStoredBeforeAFailureIsNotDoubled()
    {
        const FileStore store(path_, std::chrono::milliseconds(0));
        HighScoreTable table = LoadedFrom(store);
        const TBestplayer entry{"Ann", "1-Jan-2001", 500};
        {
            QLockFile otherCopy(path_ + ".lock");
            QVERIFY(otherCopy.tryLock(0));
            QVERIFY(AddHighScore(store, table, 1, entry).has_value());
        }
        QList<TBestplayer> stored(10, DefaultEntry());
        stored[0] = entry;
        WriteTree(path_, TreeOf(stored));

        QVERIFY(!SaveHighScores(store, table));
        QCOMPARE(ScoresOf(LoadedFrom(store), 1), (QList<int>{500, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
    }

    // Two copies of the game, each a real process adding its own scores at the same time for many
    // rounds, must leave exactly the top ten of all their scores in each level's table.
    void twoProcessesKeepTheTopTenOfAllTheirScores()
    {
        QList<int> scores;
        for (int score = 101; score <= 400; ++score)
            scores << score;
        QRandomGenerator random(29112000);
        std::shuffle(scores.begin(), scores.end(), random);
        const QStringList names{"Ann", "Bob"};
        QStringList games[2];
        QMap<int, QString> nameOf;
        QList<int> ofLevel[4];
        for (int i = 0; i < scores.size(); ++i) {
            const int level = 1 + random.bounded(3);
            games[i % 2] << QStringLiteral("%1:%2").arg(level).arg(scores[i]);
            nameOf[scores[i]] = names[i % 2];
            ofLevel[level] << scores[i];
        }
        QProcess copies[2];
        for (int c = 0; c < 2; ++c)
            copies[c].start(ZENKLE_STORE_DRIVER, QStringList{"play", path_, names[c]} + games[c]);
        for (QProcess& copy : copies) {
            QVERIFY(copy.waitForFinished(300000));
            const QString output = QString::fromLocal8Bit(copy.readAllStandardOutput());
            QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, qPrintable(output));
            qInfo("%s", qPrintable(output.section('\n', -2)));
        }

        const HighScoreTable stored = LoadedFrom(FileStore(path_));
        for (int level = 1; level <= 3; ++level) {
            std::sort(ofLevel[level].begin(), ofLevel[level].end(), std::greater<>());
            QCOMPARE(ScoresOf(stored, level), ofLevel[level].first(10));
            for (int k = HighScoreTable::Bottom(level) + 1; k <= HighScoreTable::Top(level); ++k)
                QCOMPARE(stored[k].Name, nameOf[stored[k].Score]);
        }
    }

    // A copy killed while it held the store's lock must not keep the next one from saving: its
    // lock is recognised as stale and taken over within the usual wait.
    void lockOfAKilledCopyIsTakenOver()
    {
        QProcess holder;
        holder.start(ZENKLE_STORE_DRIVER, {"hold", path_});
        QVERIFY(holder.waitForReadyRead(60000));
        QCOMPARE(holder.readLine(), QByteArray("holding\n"));
        QVERIFY(::kill(static_cast<pid_t>(holder.processId()), SIGKILL) == 0);
        QVERIFY(holder.waitForFinished(60000));
        QVERIFY2(QFileInfo::exists(path_ + ".lock"), "the killed copy left its lock behind");

        QProcess next;
        next.start(ZENKLE_STORE_DRIVER, {"play", path_, "Ann", "1:500"});
        QVERIFY(next.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(next.readAllStandardOutput());
        QVERIFY2(next.exitCode() == 0, qPrintable(output));
        qInfo("after the kill: %s", qPrintable(output.trimmed()));
        QCOMPARE(LoadedFrom(FileStore(path_))[1], (TBestplayer{"Ann", "1-Jan-2001", 500}));
        QVERIFY(!QFileInfo::exists(path_ + ".lock"));
    }

    // A copy that holds the lock and lives on is waited for, but only so long; then the save fails
    // with the reason, and the entry stays in memory.
    void liveLockIsWaitedForABoundedTime()
    {
        QProcess holder;
        holder.start(ZENKLE_STORE_DRIVER, {"hold", path_});
        QVERIFY(holder.waitForReadyRead(60000));
        const FileStore store(path_, std::chrono::milliseconds(300));
        HighScoreTable table = LoadedFrom(store);
        QElapsedTimer waited;
        waited.start();
        const StoreFailure failure = AddHighScore(store, table, 1, {"Bob", "2-Feb-2002", 600});
        const qint64 waitedMs = waited.elapsed();
        qInfo("gave up on the live lock after %lld ms", static_cast<long long>(waitedMs));
        // The wait is bounded at 300 ms; far past it, the bound is not kept.
        QVERIFY2(waitedMs < 2000, qPrintable(QStringLiteral("waited %1 ms").arg(waitedMs)));
        holder.kill();
        QVERIFY(holder.waitForFinished(60000));
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains("in use by another copy"), qPrintable(*failure));
        QCOMPARE(table[1].Name, "Bob");
        QVERIFY(!SaveHighScores(store, table));
        QCOMPARE(LoadedFrom(store)[1].Name, "Bob");
    }

    // A store in a folder that cannot be entered may hold every score: it is told at start, not taken
    // for a fresh store, and nothing is written. Root enters any folder, so as root the copy of the
    // game runs as the unprivileged user "nobody".
    void storeInAFolderThatCannotBeEnteredIsTold()
    {
        const QString folder = QFileInfo(path_).absolutePath();
        const QByteArray stored = QJsonDocument(TreeOf({{"Ann", "1-Jan-2001", 500}})).toJson();
        WriteBytes(path_, stored);
        QProcess copy;
        if (geteuid() == 0) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            copy.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", ZENKLE_STORE_DRIVER, "play",
                                   path_, "Bob", "1:900"});
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions()));
            copy.start(ZENKLE_STORE_DRIVER, {"play", path_, "Bob", "1:900"});
        }
        QVERIFY(copy.waitForFinished(60000));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QStringList said = QString::fromLocal8Bit(copy.readAllStandardOutput()).split('\n');
        QVERIFY2(copy.exitCode() == 1 && said[0].startsWith("failed: The file " + path_ + " could not be read"),
                 qPrintable(said.join('\n') + copy.readAllStandardError()));
        QCOMPARE(said[0].count(path_), 1);
        QVERIFY(ReadBytes(path_) == stored);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"highscores.json"});
    }

    // Regression: a store path linked to another program's file made the game rewrite that file. A
    // link is followed to the game's own tree, but a file that is not one stays byte for byte as it
    // was through a whole run of a copy of the game (start, a new entry, exit); the link is moved
    // aside instead and the game goes on with a store of its own.
    void linkToAnotherProgramsFileLeavesItUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("keys the game never writes") << QByteArray(
            "{\n  \"editor\": {\"font\": \"mono\", \"size\": 11},\n"
            "  \"Player3\": {\"PlayerName\": \"Ann\", \"When\": \"1-Jan-2026\", \"Score\": \"900\"}\n}\n");
        QTest::newRow("values of other types")
            << QByteArray("{\"Player1\": {\"PlayerName\": [\"a\", \"b\"], \"Score\": true}}");
        QTest::newRow("not JSON") << QByteArray("[editor]\nfont = mono\n");
    }
    void linkToAnotherProgramsFileLeavesItUnchanged()
    {
        QFETCH(QByteArray, bytes);
        const QString folder = QFileInfo(path_).absolutePath();
        QVERIFY(QDir().mkpath(folder + "/other"));
        const QString settings = folder + "/other/settings.json";
        WriteBytes(settings, bytes);
        QVERIFY(QFile::link(settings, path_));

        QProcess copy;
        copy.start(ZENKLE_STORE_DRIVER, {"play", path_, "Bob", "1:500"});
        QVERIFY(copy.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(copy.readAllStandardOutput());

        QVERIFY(ReadBytes(settings) == bytes);
        QVERIFY2(said.contains(settings) && said.contains("leaves unchanged"), qPrintable(said));
        QVERIFY(!QFileInfo(path_).isSymLink());
        QCOMPARE(LoadedFrom(FileStore(path_))[1], (TBestplayer{"Bob", "1-Jan-2001", 500}));
        const QStringList aside = QDir(folder).entryList({"highscores.json.unreadable-*"}, QDir::System | QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(folder + "/" + aside[0]).symLinkTarget(), settings);
    }

    // People keep their config files in linked folders and files: a link to the game's own file is
    // followed, stays a link, and two links to one file share its lock.
    void linksToTheGamesOwnFileAreFollowedAndShareTheLock()
    {
        const QString folder = QFileInfo(path_).absolutePath();
        QVERIFY(QDir().mkpath(folder + "/dotfiles") && QDir().mkpath(folder + "/second"));
        const QString real = folder + "/dotfiles/zenkle-scores.json";
        const QString secondLink = folder + "/second/highscores.json";
        WriteTree(real, TreeOf({{"Ann", "1-Jan-2001", 900}}));
        QVERIFY(QFile::link(real, path_));
        QVERIFY(QFile::link(real, secondLink));

        const FileStore store(path_);
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QCOMPARE(table[1], (TBestplayer{"Ann", "1-Jan-2001", 900}));
        QVERIFY(!AddHighScore(store, table, 1, {"Bob", "2-Feb-2002", 800}));
        QVERIFY(!SaveHighScores(store, table));
        QVERIFY(QFileInfo(path_).isSymLink());
        QCOMPARE(LoadedFrom(FileStore(real))[2], (TBestplayer{"Bob", "2-Feb-2002", 800}));

        // A copy of the game holding the file through one link keeps one using the other waiting.
        const QByteArray before = ReadBytes(real);
        QProcess holder;
        holder.start(ZENKLE_STORE_DRIVER, {"hold", path_});
        QVERIFY(holder.waitForReadyRead(60000));
        const FileStore other(secondLink, std::chrono::milliseconds(300));
        HighScoreTable otherTable = LoadedFrom(other);
        const StoreFailure failure = AddHighScore(other, otherTable, 1, {"Cid", "3-Mar-2003", 1000});
        holder.kill();
        QVERIFY(holder.waitForFinished(60000));
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains("in use by another copy"), qPrintable(*failure));
        QVERIFY(ReadBytes(real) == before);
    }

    // A store that exists but cannot be read is neither wiped nor taken for defaults nor overwritten.
    void unreadableStoreIsLeftAlone()
    {
        const FileStore store(path_);
        HighScoreTable table = LoadedFrom(store);
        QVERIFY(!AddHighScore(store, table, 1, {"Ann", "1-Jan-2001", 500}));
        QFile::remove(path_);
        QVERIFY(QDir().mkdir(path_));  // a folder where the file should be cannot be read as one

        ClearOldScores(store);
        LoadHighScores(store, table);
        QCOMPARE(table[1].Name, "Ann");
        QVERIFY(SaveHighScores(store, table).has_value());
        QVERIFY(QFileInfo(path_).isDir());
    }
};

QTEST_GUILESS_MAIN(TestHighScoreStore)
#include "test_highscorestore.moc"
