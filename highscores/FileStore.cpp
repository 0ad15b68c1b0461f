// The JSON file back end of the high-score store: read whole at open, written whole at free.
#include "FileStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Thirty entries of names typed into a line edit stay far below this; anything larger is not ours.
constexpr qint64 MaxStoreFileSize = 16 * 1024 * 1024;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Why the bytes of a file are not a store tree, or nullopt when they are one (then in root).
std::optional<QString> ParseStore(QByteArray data, QJsonObject& root) {
    if (data.isEmpty())
        return QCoreApplication::translate("FileStore", "it is empty");
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return QCoreApplication::translate("FileStore", "it is UTF-16 text, and Zenkle reads this file as UTF-8");
    // Editors on Windows like to open a UTF-8 file with a byte order mark; it changes nothing.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("FileStore", "it is not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return QCoreApplication::translate("FileStore", "it holds a JSON list where the object of entries belongs");
    root = document.object();
    return std::nullopt;
}

class FileStoreKey final : public StoreKey {
public:
    FileStoreKey(const QString& filePath, std::chrono::milliseconds lockTimeout, FileStore::RunState& run)
        : filePath_(filePath), lock_(filePath + QStringLiteral(".lock")), run_(run) {
        const QString folder = QFileInfo(filePath).absolutePath();
        if (!QDir().mkpath(folder))
            lockFailure_ = QCoreApplication::translate("FileStore", "The folder %1 could not be created.").arg(Native(folder));
        else if (!lock_.tryLock(static_cast<int>(lockTimeout.count())))
            lockFailure_ = lock_.error() == QLockFile::LockFailedError
                               ? QCoreApplication::translate("FileStore", "The file %1 is in use by another copy of Zenkle.").arg(Native(filePath))
                               : QCoreApplication::translate("FileStore", "The file %1 could not be locked: its lock file %2 could not be made.")
                                     .arg(Native(filePath), Native(filePath + QStringLiteral(".lock")));
        Read();
    }

    bool Readable() const override { return !readFailure_; }

    bool KeyExists(const QString& name) const override { return root_.value(name).isObject(); }

    void CreateKey(const QString& name) override {
        if (!KeyExists(name))
            Change(name, QJsonObject());
    }

    void EraseSection(const QString& section) override {
        if (root_.contains(section)) {
            root_.remove(section);
            modified_ = true;
        }
    }

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const override {
        const QJsonValue value = root_.value(section).toObject().value(ident);
        if (!value.isString())
            return defaultValue;
        // As in the registry, a text ends at its first zero.
        const QString text = value.toString();
        const qsizetype end = text.indexOf(QChar(0));
        return end < 0 ? text : text.left(end);
    }

    void WriteString(const QString& section, const QString& ident, const QString& value) override {
        QJsonObject values = root_.value(section).toObject();
        values.insert(ident, value);
        Change(section, values);
    }

    StoreFailure Free() override {
        if (readFailure_ || !modified_)
            return readFailure_;
        if (run_.writesRefused)
            return run_.writesRefused;
        if (lockFailure_)
            return lockFailure_;
        QSaveFile file(filePath_);
        // Unbuffered, because Qt 6.4 commits a buffered file whose last write was cut short (a full
        // disk) as if it were whole; a short count here is seen and the old file is kept.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return WriteFailure(file.errorString());
        const QByteArray text = QJsonDocument(root_).toJson(QJsonDocument::Indented);
        const qint64 written = file.write(text);
        if (written != text.size()) {
            file.cancelWriting();
            return WriteFailure(written < 0 ? file.errorString()
                                            : QCoreApplication::translate("FileStore", "only %1 of %2 bytes fitted on the disk").arg(written).arg(text.size()));
        }
        if (!file.commit())
            return WriteFailure(file.errorString());
        return std::nullopt;
    }

private:
    void Read() {
        // Only a file that is surely not there means a fresh store; one in a folder that cannot be
        // searched may hold every score.
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(std::filesystem::path(filePath_.toStdU16String()), error);
        if (status.type() == std::filesystem::file_type::not_found)
            return;
        if (error)
            return Unreadable(QString::fromStdString(error.message()));
        const QFileInfo info(filePath_);
        // A folder, a pipe or a device in its place cannot be read as the store, nor safely moved.
        if (!info.isFile())
            return Unreadable(QCoreApplication::translate("FileStore", "it is not a regular file"));
        QFile file(filePath_);
        if (!file.open(QIODevice::ReadOnly))
            return Unreadable(file.errorString());
        if (file.size() > MaxStoreFileSize)
            return SetAside(QCoreApplication::translate("FileStore", "it is %1 bytes long, far more than a table of scores").arg(file.size()));
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Unreadable(file.errorString());
        if (const std::optional<QString> damage = ParseStore(data, root_))
            SetAside(*damage);
    }

    // The file is there but could not be read: it is neither taken for an empty store nor written.
    void Unreadable(const QString& reason) {
        readFailure_ = QCoreApplication::translate("FileStore", "The file %1 could not be read (%2), so it is left as it is.")
                           .arg(Native(filePath_), reason);
    }

    // The file was read but is not a store tree: rename it out of the way under a name that says
    // why and when, so that the store starts afresh and the player can still recover it by hand.
    void SetAside(const QString& damage) {
        const QString what = QCoreApplication::translate("FileStore", "The high-score file %1 could not be read: %2.").arg(Native(filePath_), damage);
        if (run_.writesRefused)
            return;  // met before in this run, and the player is told already
        // Another copy may be setting it aside right now; the next batch tries again. A lock that
        // cannot be made at all (a read-only folder) leaves the rename to show what is possible.
        if (lockFailure_ && lock_.error() == QLockFile::LockFailedError)
            return Unreadable(damage);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = filePath_ + QStringLiteral(".unreadable-") + stamp;
        for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
            aside = filePath_ + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
        QFile file(filePath_);
        if (file.rename(aside)) {
            run_.notices << QCoreApplication::translate("FileStore", "%1 It was kept, unchanged, as %2, and Zenkle goes on with the default "
                                           "high scores.")
                                .arg(what, Native(aside));
            return;
        }
        run_.writesRefused = QCoreApplication::translate("FileStore", "%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and "
                                            "writes no high scores during this run; it goes on with the default "
                                            "high scores.")
                                 .arg(what, Native(aside), file.errorString());
        run_.notices << *run_.writesRefused;
    }

    QString WriteFailure(const QString& reason) const {
        return QCoreApplication::translate("FileStore", "The file %1 could not be written: %2.").arg(Native(filePath_), reason);
    }

    void Change(const QString& section, const QJsonObject& values) {
        root_.insert(section, values);
        modified_ = true;
    }

    QString filePath_;
    QLockFile lock_;
    FileStore::RunState& run_;
    StoreFailure lockFailure_;
    StoreFailure readFailure_;
    QJsonObject root_;
    bool modified_ = false;
};

}  // namespace

FileStore::FileStore(QString filePath, std::chrono::milliseconds lockTimeout)
    : filePath_(std::move(filePath)), lockTimeout_(lockTimeout) {}

QString FileStore::UserFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zenkle/highscores.json");
}

std::unique_ptr<StoreKey> FileStore::Open() const {
    return std::make_unique<FileStoreKey>(filePath_, lockTimeout_, run_);
}

QStringList FileStore::TakeNotices() const { return std::exchange(run_.notices, {}); }
