// Helpers for the high-score tests: store files written and read as JSON trees, and a disk that fills up.
#pragma once

#include "HighScoreStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// Shows entries in the messages of failed comparisons.
inline char* toString(const TBestplayer& entry)
{
    return QTest::toString(QStringLiteral("{\"%1\", \"%2\", %3}").arg(entry.Name, entry.Date).arg(entry.Score));
}

namespace StoreTestKit {

inline TBestplayer DefaultEntry()
{
    return {QStringLiteral("Quib!"), QStringLiteral("29-Nov-2000"), 100};
}

inline QJsonObject EntryValues(const TBestplayer& entry)
{
    return QJsonObject{{"PlayerName", entry.Name}, {"When", entry.Date}, {"Score", QString::number(entry.Score)}};
}

// A store tree with the marker and the given entries in "Player1", "Player2", ...
inline QJsonObject TreeOf(const QList<TBestplayer>& entries, bool withMarker = true)
{
    QJsonObject tree;
    if (withMarker)
        tree.insert("RegCleared", QJsonObject());
    for (int k = 1; k <= entries.size(); ++k)
        tree.insert(QStringLiteral("Player%1").arg(k), EntryValues(entries[k - 1]));
    return tree;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline void WriteTree(const QString& path, const QJsonObject& tree)
{
    WriteBytes(path, QJsonDocument(tree).toJson());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject ReadTree(const QString& path)
{
    return QJsonDocument::fromJson(ReadBytes(path)).object();
}

// Store files that a slip in a hand edit, a crash or a wrong tool leaves, each as a row of a
// QByteArray column "bytes": none may be read as the store, and none may be lost.
inline void AddDamagedStoreFileRows()
{
    QList<TBestplayer> entries;
    for (int k = 1; k <= 30; ++k)
        entries << TBestplayer{QStringLiteral("Player %1").arg(k), QStringLiteral("1-Jan-2001"), 1000 - k};
    const QByteArray stored = QJsonDocument(TreeOf(entries)).toJson();
    QByteArray trailingComma = stored;
    trailingComma.insert(trailingComma.lastIndexOf('}', trailingComma.lastIndexOf('}') - 1) + 1, ',');
    QByteArray binary(4096, '\0');
    QRandomGenerator random(20001129);
    for (char& byte : binary)
        byte = static_cast<char>(random.bounded(256));
    const QString text = QString::fromUtf8(stored);
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);

    QTest::newRow("trailing comma") << trailingComma;
    QTest::newRow("truncated in the middle") << stored.left(stored.size() / 2);
    QTest::newRow("binary bytes") << binary;
    QTest::newRow("an array") << QByteArray("[{\"PlayerName\": \"Ann\", \"When\": \"1-Jan-2001\", \"Score\": \"5\"}]");
    QTest::newRow("20 MB of spaces") << QByteArray(20 * 1000 * 1000, ' ');
    QTest::newRow("UTF-16 text") << utf16;
    QTest::newRow("empty file") << QByteArray();
}

// The table as a fresh start of the program would see it in the store.
inline HighScoreTable LoadedFrom(const HighScoreStore& store)
{
    HighScoreTable table;
    ClearOldScores(store);
    LoadHighScores(store, table);
    return table;
}

// While alive, no file of this process may grow past the given size: the disk is as good as full.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAfter()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

// Whether this process may mount file systems. Its mounts then go to a mount namespace of its own,
// so that none reaches the machine and all vanish when the test ends, however it ends.
inline bool CanMount()
{
    static const bool can =
        geteuid() == 0 && unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return can;
}

// A small tmpfs on a folder while alive: a real disk that fills up or turns read-only, which holds
// for root too (root writes through file modes, not through a read-only or full file system).
class Tmpfs {
public:
    Tmpfs(const QString& folder, qint64 bytes) : folder_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_ = CanMount() && mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~Tmpfs()
    {
        if (mounted_)
            umount2(folder_.constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool Mounted() const { return mounted_; }

    bool SetReadOnly(bool readOnly)
    {
        return mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

    // Takes every byte left with one file but the given number of pages; returns its path, to
    // delete it again.
    QString Fill(int pagesLeft = 0) const
    {
        const QString path = QFile::decodeName(folder_) + QStringLiteral("/filler");
        QFile filler(path);
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            const qint64 full = filler.size() - filler.size() % block.size();
            filler.resize(std::max<qint64>(0, full - qint64(pagesLeft) * block.size()));
        }
        return path;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// A folder that can be made read-only for everyone, root included: as root it is a tmpfs of its
// own, remounted read-only; otherwise its mode bits do. Usable() is false only when root cannot mount.
class ReadOnlyLater {
public:
    explicit ReadOnlyLater(const QString& folder) : folder_(folder)
    {
        if (geteuid() == 0)
            disk_ = std::make_unique<Tmpfs>(folder, 1024 * 1024);
    }
    ~ReadOnlyLater() { MakeWritable(); }

    bool Usable() const { return !disk_ || disk_->Mounted(); }

    void MakeReadOnly()
    {
        if (disk_)
            disk_->SetReadOnly(true);
        else
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    void MakeWritable()
    {
        if (disk_)
            disk_->SetReadOnly(false);
        else
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString folder_;
    std::unique_ptr<Tmpfs> disk_;
};

}  // namespace StoreTestKit
