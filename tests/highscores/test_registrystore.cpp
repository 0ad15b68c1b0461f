// The high scores kept in the Windows registry, through the store the Windows program uses, under Wine:
// in the code page CTest names (ZENKLE_TEST_CODE_PAGE, 1252 unless given).
#include "HighScoreStore.h"
#include "RegistryHighScoreStore.h"

#include <QProcess>
#include <QtTest>

#include <windows.h>

#include <optional>

namespace {

const TBestplayer Default{QStringLiteral("Quib!"), QStringLiteral("29-Nov-2000"), 100};

// The copies of the test that add entries at once wait for this before their first.
const wchar_t* const CopiesGo = L"Local\\ZenkleRegistryTestGo";

void DeleteStore()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Zenkle");
}

std::wstring SectionPath(const QString& section)
{
    return (QStringLiteral("Zenkle\\") + section).toStdWString();
}

// Sets a value as another program, or a version of the game, would have left it: UTF-16 through the
// wide function, or bytes in the code page through the single-byte one, as the game's older versions did.
void WriteRaw(const QString& section, const QString& ident, const QString& value)
{
    QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, SectionPath(section).c_str(), ident.toStdWString().c_str(), REG_SZ,
                             value.utf16(), DWORD((value.size() + 1) * sizeof(char16_t))),
             LONG(ERROR_SUCCESS));
}
void WriteAnsi(const QString& section, const QString& ident, const QByteArray& bytes)
{
    QCOMPARE(RegSetKeyValueA(HKEY_CURRENT_USER, ("Zenkle\\" + section).toLatin1().constData(),
                             ident.toLatin1().constData(), REG_SZ, bytes.constData(), DWORD(bytes.size() + 1)),
             LONG(ERROR_SUCCESS));
}

bool KeyIsThere(const QString& section)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// A value as it is stored: its type and its bytes, terminating zero included.
struct RawValue {
    DWORD Type = REG_NONE;
    QByteArray Data;
};

std::optional<RawValue> ReadRawValue(const QString& section, const QString& ident)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    RawValue value;
    DWORD size = 0;
    LONG result = RegQueryValueExW(key, ident.toStdWString().c_str(), nullptr, &value.Type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.Data.resize(size);
        result = RegQueryValueExW(key, ident.toStdWString().c_str(), nullptr, &value.Type,
                                  reinterpret_cast<BYTE*>(value.Data.data()), &size);
    }
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// The text of a REG_SZ value without its zero, or nullopt when it is missing or of another type.
std::optional<QString> ReadRaw(const QString& section, const QString& ident)
{
    const std::optional<RawValue> value = ReadRawValue(section, ident);
    if (!value || value->Type != REG_SZ)
        return std::nullopt;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(value->Data.constData()), value->Data.size() / 2)
        .chopped(1);
}

// What a program reading through the single-byte function gets, without the terminating zero.
std::optional<QByteArray> ReadAnsi(const QString& section, const QString& ident)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ("Zenkle\\" + section).toLatin1().constData(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    char data[1024];
    DWORD size = sizeof data;
    DWORD type = 0;
    const LONG result =
        RegQueryValueExA(key, ident.toLatin1().constData(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ || size == 0 || data[size - 1] != '\0')
        return std::nullopt;
    return QByteArray(data, size - 1);
}

UINT ExpectedCodePage()
{
    const int named = qEnvironmentVariableIntValue("ZENKLE_TEST_CODE_PAGE");
    return named ? UINT(named) : 1252;
}

// Names in the scripts players write them in, outside the code page of most Windows machines.
struct ScriptName {
    const char* Row;
    QString Name;
};
const ScriptName ScriptNames[] = {
    {"Latin with a diaeresis", QStringLiteral("Zoë")},
    {"Greek", QStringLiteral("Δημήτρης")},
    {"Japanese", QStringLiteral("山田")},
    {"Polish", QStringLiteral("Łukasz")},
    {"an emoji outside the BMP", QStringLiteral("Ada \U0001F3AF")},
};

// The same names as a program reading through the single-byte functions read them from the game's older
// versions, which stored them in the code page, and as those versions read them back themselves.
struct AnsiName {
    UINT CodePage;
    const char* Row;
    QString Name;
    QByteArray Bytes;
    QString OldVersionRead;
};
const AnsiName AnsiNames[] = {
    {1252, "Latin with a diaeresis", QStringLiteral("Zoë"), "Zo\xEB", QStringLiteral("Zoë")},
    {1252, "Greek", QStringLiteral("Δημήτρης"), "??\xB5?t???", QStringLiteral("??µ?t???")},
    {1252, "Japanese", QStringLiteral("山田"), "??", QStringLiteral("??")},
    {1252, "Polish", QStringLiteral("Łukasz"), "Lukasz", QStringLiteral("Lukasz")},
    {1252, "an emoji outside the BMP", QStringLiteral("Ada \U0001F3AF"), "Ada ??", QStringLiteral("Ada ??")},
    {932, "Latin with a diaeresis", QStringLiteral("Zoë"), "Zoe", QStringLiteral("Zoe")},
    {932, "Greek", QStringLiteral("Δημήτρης"), "\x83\xA2\x83\xC5\x83\xCA?\x83\xD1\x83\xCF\x83\xC5?",
     QStringLiteral("Δημ?τρη?")},
    {932, "Japanese", QStringLiteral("山田"), "\x8E\x52\x93\x63", QStringLiteral("山田")},
    {932, "Polish", QStringLiteral("Łukasz"), "?ukasz", QStringLiteral("?ukasz")},
    {932, "an emoji outside the BMP", QStringLiteral("Ada \U0001F3AF"), "Ada ??", QStringLiteral("Ada ??")},
};

// A copy of the game's store code in a process of its own: once the test says go, it adds five entries
// to the Beginner table, one game after another, each saved at once. Started by the test as
// "highscores_registry --copy NAME FIRST_SCORE".
int PlayAsCopy(const QString& name, int firstScore)
{
    const RegistryHighScoreStore store;
    HighScoreTable table;
    if (const StoreFailure failure = StartHighScores(store, table))
        return std::printf("start failed: %s\n", qPrintable(*failure)), 1;
    const HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, CopiesGo);
    std::printf("ready\n");
    std::fflush(stdout);
    if (!go || WaitForSingleObject(go, 60000) != WAIT_OBJECT_0)
        return std::printf("no go\n"), 1;
    CloseHandle(go);
    int failures = 0;
    for (int game = 0; game < 5; ++game) {
        const TBestplayer entry{name, QStringLiteral("1-Jan-2027"), firstScore + 2 * game};
        if (const StoreFailure failure = AddHighScore(store, table, 1, entry)) {
            std::printf("save failed: %s\n", qPrintable(*failure));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

class TestRegistryStore : public QObject {
    Q_OBJECT

private slots:
    // The code page is what the rows below are written for: a run in another one would test nothing.
    void initTestCase() { QCOMPARE(GetACP(), ExpectedCodePage()); }
    void init() { DeleteStore(); }
    void cleanupTestCase() { DeleteStore(); }

    // A first start finds no key: it makes the key and its marker, reads thirty default entries, and the
    // first save stores all thirty, each as three string values.
    void aFirstStartStoresThirtyDefaults()
    {
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QVERIFY(KeyIsThere("RegCleared"));
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
            QCOMPARE(table[k], Default);
        QCOMPARE(ReadRaw("Player1", "PlayerName"), std::nullopt);

        QCOMPARE(SaveHighScores(store, table), StoreFailure());
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k) {
            const QString section = QStringLiteral("Player%1").arg(k);
            QCOMPARE(ReadRaw(section, "PlayerName"), std::optional<QString>("Quib!"));
            QCOMPARE(ReadRaw(section, "When"), std::optional<QString>("29-Nov-2000"));
            QCOMPARE(ReadRaw(section, "Score"), std::optional<QString>("100"));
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
            WriteRaw("Player12", "Score", score);
        if (!name.isNull())
            WriteRaw("Player12", "PlayerName", name);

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
    // reads it back as it was entered.
    void aNewEntryIsStoredAtOnce()
    {
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        const TBestplayer entry{QStringLiteral("Zoë"), QStringLiteral("1-Jan-2027"), 500};
        QCOMPARE(AddHighScore(store, table, 2, entry), StoreFailure());

        QCOMPARE(ReadRaw("Player11", "Score"), std::optional<QString>("500"));
        QCOMPARE(ReadRaw("Player11", "When"), std::optional<QString>("1-Jan-2027"));
        QCOMPARE(ReadRaw("Player11", "PlayerName"), std::optional<QString>(entry.Name));
        QCOMPARE(ReadRaw("Player12", "Score"), std::optional<QString>("100"));

        HighScoreTable later;
        QCOMPARE(StartHighScores(store, later), StoreFailure());
        QCOMPARE(later[11], entry);
        QCOMPARE(later[1], Default);
        QCOMPARE(later[21], Default);
    }

    // Regression: names went to the registry through the code page, so that on a Western Windows a name
    // in Greek or Japanese letters was stored and shown as question marks, in every table after a
    // restart. Each is stored whole as REG_SZ, and a start after it, and the save at its exit, keep it.
    void namesInAnyScriptAreKept_data()
    {
        QTest::addColumn<QString>("name");
        for (const ScriptName& row : ScriptNames)
            QTest::newRow(row.Row) << row.Name;
    }
    void namesInAnyScriptAreKept()
    {
        QFETCH(QString, name);
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        const TBestplayer entry{name, QStringLiteral("1-Jan-2027"), 700};
        QCOMPARE(AddHighScore(store, table, 1, entry), StoreFailure());

        // UTF-16 with its zero, two bytes a unit: the letters as the player typed them.
        const std::optional<RawValue> stored = ReadRawValue("Player1", "PlayerName");
        QVERIFY(stored);
        QCOMPARE(stored->Type, DWORD(REG_SZ));
        QCOMPARE(stored->Data, QByteArray(reinterpret_cast<const char*>(name.utf16()), (name.size() + 1) * 2));

        // The program started again, and its exit's save.
        const RegistryHighScoreStore restarted;
        HighScoreTable later;
        QCOMPARE(StartHighScores(restarted, later), StoreFailure());
        QCOMPARE(later[1], entry);
        QCOMPARE(SaveHighScores(restarted, later), StoreFailure());
        HighScoreTable third;
        QCOMPARE(StartHighScores(RegistryHighScoreStore(), third), StoreFailure());
        QCOMPARE(third[1], entry);
        QCOMPARE(third[2], Default);
    }

    // The stored format is unchanged for a reader through the single-byte functions in the same code
    // page, such as the game's older versions: it reads a name the game stores now as the bytes it read
    // when those versions stored it. And what those versions stored, the game reads as they did.
    void anAnsiReaderReadsWhatItReadBefore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("oldVersionRead");
        for (const AnsiName& row : AnsiNames) {
            if (row.CodePage == GetACP())
                QTest::newRow(row.Row) << row.Name << row.Bytes << row.OldVersionRead;
        }
    }
    void anAnsiReaderReadsWhatItReadBefore()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, oldVersionRead);
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        QCOMPARE(AddHighScore(store, table, 1, {name, QStringLiteral("1-Jan-2027"), 700}), StoreFailure());
        QCOMPARE(ReadAnsi("Player1", "PlayerName").value_or("(no text)"), bytes);

        // As the older versions stored it: the code page's bytes, through the single-byte function.
        WriteAnsi("Player1", "PlayerName", name.toLocal8Bit());
        QCOMPARE(ReadAnsi("Player1", "PlayerName").value_or("(no text)"), bytes);
        HighScoreTable later;
        QCOMPARE(StartHighScores(RegistryHighScoreStore(), later), StoreFailure());
        QCOMPARE(later[1].Name, oldVersionRead);
    }

    // Regression guard: two copies of the game, each adding five Beginner entries at the same time, keep
    // all ten: each waits for the other's batch of work on the key to end before it reads the table.
    void twoCopiesKeepEachOthersEntries()
    {
        const RegistryHighScoreStore store;
        HighScoreTable table;
        QCOMPARE(StartHighScores(store, table), StoreFailure());
        const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, CopiesGo);
        QVERIFY(go);
        const auto closeGo = qScopeGuard([go] { CloseHandle(go); });
        const struct {
            const char* Name;
            int FirstScore;
        } players[] = {{"Ann", 1001}, {"Bob", 1002}};
        QProcess copies[2];
        for (int c = 0; c < 2; ++c) {
            copies[c].start(QCoreApplication::applicationFilePath(),
                            {"--copy", players[c].Name, QString::number(players[c].FirstScore)});
            QVERIFY2(copies[c].waitForStarted(30000), qPrintable(copies[c].errorString()));
        }
        for (QProcess& copy : copies) {
            while (!copy.readAllStandardOutput().contains("ready"))
                QVERIFY2(copy.waitForReadyRead(60000), "a copy did not get ready");
        }
        QVERIFY(SetEvent(go));
        for (QProcess& copy : copies) {
            QVERIFY(copy.waitForFinished(120000));
            QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                     copy.readAllStandardOutput().constData());
        }

        // Ann's scores are the odd ones from 1001 and Bob's the even ones from 1002: all ten, best first.
        HighScoreTable after;
        QCOMPARE(StartHighScores(RegistryHighScoreStore(), after), StoreFailure());
        QStringList beginner;
        for (int k = 1; k <= HighScoreTable::PlacesPerLevel; ++k)
            beginner << QStringLiteral("%1 %2").arg(after[k].Name).arg(after[k].Score);
        QCOMPARE(beginner, (QStringList{"Bob 1010", "Ann 1009", "Bob 1008", "Ann 1007", "Bob 1006", "Ann 1005",
                                        "Bob 1004", "Ann 1003", "Bob 1002", "Ann 1001"}));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--copy"))
        return PlayAsCopy(arguments[2], arguments[3].toInt());
    TestRegistryStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_registrystore.moc"
