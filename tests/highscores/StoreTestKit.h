// Helpers for the high-score tests: store files written and read as JSON trees, and a disk that fills up.
#pragma once

#include "HighScoreStore.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Shows entries in the messages of failed comparisons.
inline char* toString(const TBestplayer& entry) {
    return QTest::toString(QStringLiteral("{\"%1\", \"%2\", %3}").arg(entry.Name, entry.Date).arg(entry.Score));
}

namespace StoreTestKit {

inline TBestplayer DefaultEntry() { return {QStringLiteral("Quib!"), QStringLiteral("29-Nov-2000"), 100}; }

inline QJsonObject EntryValues(const TBestplayer& entry) {
    return QJsonObject{{"PlayerName", entry.Name}, {"When", entry.Date}, {"Score", QString::number(entry.Score)}};
}

// A store tree with the marker and the given entries in "Player1", "Player2", ...
inline QJsonObject TreeOf(const QList<TBestplayer>& entries, bool withMarker = true) {
    QJsonObject tree;
    if (withMarker)
        tree.insert("RegCleared", QJsonObject());
    for (int k = 1; k <= entries.size(); ++k)
        tree.insert(QStringLiteral("Player%1").arg(k), EntryValues(entries[k - 1]));
    return tree;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline void WriteTree(const QString& path, const QJsonObject& tree) { WriteBytes(path, QJsonDocument(tree).toJson()); }

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject ReadTree(const QString& path) { return QJsonDocument::fromJson(ReadBytes(path)).object(); }

// The table as a fresh start of the program would see it in the store.
inline HighScoreTable LoadedFrom(const HighScoreStore& store) {
    HighScoreTable table;
    ClearOldScores(store);
    LoadHighScores(store, table);
    return table;
}

// While alive, no file of this process may grow past the given size: the disk is as good as full.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

}  // namespace StoreTestKit
