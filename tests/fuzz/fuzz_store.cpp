// Fuzz target: bytes as the high-score file, and what the store makes of them at start and on save.
#include "FileStore.h"
#include "FuzzCheck.h"
#include "HighScoreStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tree the game writes for a table: the marker and the thirty entries as text, nothing else.
QJsonObject TreeOf(const HighScoreTable& table)
{
    QJsonObject tree{{QStringLiteral("RegCleared"), QJsonObject()}};
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
        tree.insert(QStringLiteral("Player%1").arg(k),
                    QJsonObject{{QStringLiteral("PlayerName"), table[k].Name},
                                {QStringLiteral("When"), table[k].Date},
                                {QStringLiteral("Score"), QString::number(table[k].Score)}});
    return tree;
}

// A number written where the game writes text must load as the number typed, never as a default.
void RequireNumbersReadAsTyped(const QByteArray& bytes, const HighScoreTable& table)
{
    const QJsonObject tree =
        QJsonDocument::fromJson(bytes.startsWith(Utf8Bom) ? bytes.mid(Utf8Bom.size()) : bytes).object();
    // Without the marker every entry is wiped once, typed numbers included.
    if (!tree.contains(QStringLiteral("RegCleared")))
        return;
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k) {
        const QJsonObject entry = tree.value(QStringLiteral("Player%1").arg(k)).toObject();
        const QJsonValue name = entry.value(QStringLiteral("PlayerName"));
        const QJsonValue date = entry.value(QStringLiteral("When"));
        const QJsonValue score = entry.value(QStringLiteral("Score"));
        if (name.isDouble())
            Require(table[k].Name == QString::number(qint64(name.toDouble())),
                    "a name typed as a number loads as typed");
        if (date.isDouble())
            Require(table[k].Date == QString::number(qint64(date.toDouble())),
                    "a date typed as a number loads as typed");
        if (score.isDouble())
            Require(double(table[k].Score) == score.toDouble(), "a score typed as a number loads as typed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every save is synced to disk; in a folder in memory, where the system has one, that costs
    // next to nothing, and the target runs several times faster.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/zenkle-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/zenkle-fuzz-XXXXXX"));
    Require(folder.isValid(), "a temporary folder can be made");
    QDir dir(folder.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    const QString path = dir.filePath(QStringLiteral("highscores.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input can be written");
    }

    const FileStore store(path);
    HighScoreTable table;
    const StoreFailure told = StartHighScores(store, table);
    const QStringList aside = dir.entryList({QStringLiteral("highscores.json.unreadable-*")}, QDir::Files);
    Require(aside.size() <= 1, "a file is set aside at most once");
    if (aside.isEmpty()) {
        // Read as the store: nothing to tell, and typed numbers are kept.
        Require(!told, "a file that was read raises no message");
        RequireNumbersReadAsTyped(bytes, table);
    } else {
        // Not read: its bytes are kept whole, the player is told where, and the tables start afresh.
        Require(ReadAll(dir.filePath(aside[0])) == bytes, "a file set aside keeps its bytes");
        Require(told && told->contains(aside[0]), "the message names the file set aside");
        HighScoreTable fresh;
        const FileStore freshStore(dir.filePath(QStringLiteral("fresh.json")));
        Require(!LoadHighScores(freshStore, fresh) && table == fresh, "a file set aside leaves the default tables");
    }

    // What was read is written back as the game's tree, and reads back the same.
    Require(!SaveHighScores(store, table), "the table is saved");
    const QByteArray saved = ReadAll(path);
    Require(QJsonDocument::fromJson(saved).object() == TreeOf(table),
            "the saved file holds the table and nothing else");
    HighScoreTable reread;
    Require(!LoadHighScores(FileStore(path), reread) && reread == table, "a saved table reads back the same");
    return 0;
}
