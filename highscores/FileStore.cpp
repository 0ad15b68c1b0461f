// The JSON file back end of the high-score store: read whole at open, written whole at free.
#include "FileStore.h"

#include "StoreKeys.h"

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

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// Thirty entries of names typed into a line edit stay far below this; anything larger is not ours.
constexpr qint64 MaxStoreFileSize = 16 * 1024 * 1024;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

using namespace StoreKeys;

// The value names the game writes in an entry; a file with anything else is not the game's.
const QStringList EntryIdents{NameIdent, DateIdent, ScoreIdent};

QString Describe(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return FileStore::tr("the number %1").arg(value.toDouble(), 0, 'g', 17);
    case QJsonValue::Array: return FileStore::tr("a list");
    case QJsonValue::Object: return FileStore::tr("an object");
    default: return FileStore::tr("text");
    }
}

// A number typed where the game writes text, read as the person meant it: the decimal digits of a
// whole number (a score must also fit in 32 bits); nullopt for any other number.
std::optional<QString> NumberAsText(double number, bool isScore)
{
    // From 2^53 on a double no longer holds every whole number (-2^53 - 1 reads as -2^53), so the
    // digits would not be the typed ones; a score holds -2^31 but not 2^31.
    constexpr double ExactLimit = 9007199254740992.0;
    const bool inRange =
        isScore ? number >= -2147483648.0 && number < 2147483648.0 : number > -ExactLimit && number < ExactLimit;
    if (number != std::trunc(number) || !inRange)
        return std::nullopt;
    return QString::number(static_cast<qint64>(number));
}

// Why a parsed object is not the game's tree, or nullopt when it is one. Numbers in place of text
// are turned into the text they stand for, so that they load and are saved as meant.
std::optional<QString> CheckTree(QJsonObject& root)
{
    for (auto key = root.begin(); key != root.end(); ++key) {
        const QString name = key.key();
        if (name == MarkerKey) {
            if (!key.value().isObject() || !key.value().toObject().isEmpty())
                return FileStore::tr("\"%1\" is %2 where Zenkle keeps an empty object")
                    .arg(name, Describe(key.value()));
            continue;
        }
        if (!IsSection(name))
            return FileStore::tr("it holds \"%1\", which is no part of Zenkle's high scores").arg(name);
        if (!key.value().isObject())
            return FileStore::tr("\"%1\" is %2 where Zenkle keeps an object of three texts")
                .arg(name, Describe(key.value()));
        QJsonObject entry = key.value().toObject();
        for (auto value = entry.begin(); value != entry.end(); ++value) {
            const QString ident = value.key();
            if (!EntryIdents.contains(ident))
                return FileStore::tr("\"%1\" holds \"%2\", which is no part of Zenkle's high scores").arg(name, ident);
            if (value.value().isString())
                continue;
            const bool isScore = ident == ScoreIdent;
            const std::optional<QString> text =
                value.value().isDouble() ? NumberAsText(value.value().toDouble(), isScore) : std::nullopt;
            if (!text)
                return FileStore::tr("\"%1\" of \"%2\" is %3, where Zenkle keeps %4")
                    .arg(ident, name, Describe(value.value()),
                         isScore ? FileStore::tr("a whole number of points that fits in 32 bits")
                                 : FileStore::tr("text"));
            value.value() = *text;
        }
        key.value() = entry;
    }
    return std::nullopt;
}

// Why the bytes of a file are not a store tree, or nullopt when they are one (then in root).
std::optional<QString> ParseStore(QByteArray data, QJsonObject& root)
{
    if (data.isEmpty())
        return FileStore::tr("it is empty");
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return FileStore::tr("it is UTF-16 text, and Zenkle reads this file as UTF-8");
    // Editors on Windows like to open a UTF-8 file with a byte order mark; it changes nothing. One
    // further in is no character of the game's tree either, and Qt's reader would drop it from a key's
    // text but not from the key it looks up, so that an entry read as missing yet was written back.
    data.replace("\xEF\xBB\xBF", QByteArray());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return FileStore::tr("it is not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return FileStore::tr("it holds a JSON list where the object of entries belongs");
    QJsonObject tree = document.object();
    if (std::optional<QString> damage = CheckTree(tree))
        return damage;
    root = tree;
    return std::nullopt;
}

// Where the lock of a store file lives: beside the file that links lead to, so that copies of the
// game reaching one file by different links share one lock.
QString LockPathFor(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (info.exists())
        return info.canonicalFilePath() + QStringLiteral(".lock");
    // A link to a file not made yet: follow it as the save will.
    QFileInfo target = info;
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? target.absolutePath() : folder) + QLatin1Char('/') + target.fileName() +
           QStringLiteral(".lock");
}

class FileStoreKey final : public StoreKey {
public:
    FileStoreKey(const QString& filePath, std::chrono::milliseconds lockTimeout, FileStore::RunState& run)
        : FilePath(filePath), Run(run)
    {
        const QString folder = QFileInfo(filePath).absolutePath();
        const bool folderMade = QDir().mkpath(folder);
        const QString lockPath = LockPathFor(filePath);
        Lock.emplace(lockPath);
        if (!folderMade)
            LockFailure = FileStore::tr("The folder %1 could not be created.").arg(Native(folder));
        else if (!Lock->tryLock(static_cast<int>(lockTimeout.count())))
            LockFailure = Lock->error() == QLockFile::LockFailedError
                              ? FileStore::tr("The file %1 is in use by another copy of Zenkle.").arg(Native(filePath))
                              : FileStore::tr("The file %1 could not be locked: its lock file %2 could not be made.")
                                    .arg(Native(filePath), Native(lockPath));
        Read();
    }

    bool Readable() const override { return !ReadFailure; }

    bool KeyExists(const QString& name) const override { return Root.value(name).isObject(); }

    void CreateKey(const QString& name) override
    {
        if (!KeyExists(name))
            Change(name, QJsonObject());
    }

    void EraseSection(const QString& section) override
    {
        if (Root.contains(section)) {
            Root.remove(section);
            Modified = true;
        }
    }

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const override
    {
        const QJsonValue value = Root.value(section).toObject().value(ident);
        if (!value.isString())
            return defaultValue;
        // As in the registry, a text ends at its first zero.
        const QString text = value.toString();
        const qsizetype end = text.indexOf(QChar(0));
        return end < 0 ? text : text.left(end);
    }

    void WriteString(const QString& section, const QString& ident, const QString& value) override
    {
        QJsonObject values = Root.value(section).toObject();
        values.insert(ident, value);
        Change(section, values);
    }

    StoreFailure Free() override
    {
        if (ReadFailure || !Modified)
            return ReadFailure;
        if (Run.writesRefused)
            return Run.writesRefused;
        if (LockFailure)
            return LockFailure;
        QSaveFile file(FilePath);
        // Unbuffered, because Qt 6.4 commits a buffered file whose last write was cut short (a full
        // disk) as if it were whole; a short count here is seen and the old file is kept.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return WriteFailure(file.errorString());
        const QByteArray text = QJsonDocument(Root).toJson(QJsonDocument::Indented);
        const qint64 written = file.write(text);
        if (written != text.size()) {
            file.cancelWriting();
            return WriteFailure(
                written < 0 ? file.errorString()
                            : FileStore::tr("only %1 of %2 bytes fitted on the disk").arg(written).arg(text.size()));
        }
        if (!file.commit())
            return WriteFailure(file.errorString());
        return std::nullopt;
    }

private:
    void Read()
    {
        // Only a file that is surely not there means a fresh store; one in a folder that cannot be
        // searched may hold every score.
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(std::filesystem::path(FilePath.toStdU16String()), error);
        if (status.type() == std::filesystem::file_type::not_found)
            return;
        if (error)
            return Unreadable(QString::fromStdString(error.message()));
        const QFileInfo info(FilePath);
        // A folder, a pipe or a device in its place cannot be read as the store, nor safely moved.
        if (!info.isFile())
            return Unreadable(FileStore::tr("it is not a regular file"));
        QFile file(FilePath);
        if (!file.open(QIODevice::ReadOnly))
            return Unreadable(file.errorString());
        if (file.size() > MaxStoreFileSize)
            return SetAside(FileStore::tr("it is %1 bytes long, far more than a table of scores").arg(file.size()));
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return Unreadable(file.errorString());
        if (const std::optional<QString> damage = ParseStore(data, Root))
            SetAside(*damage);
    }

    // The file is there but could not be read: it is neither taken for an empty store nor written.
    void Unreadable(const QString& reason)
    {
        ReadFailure =
            FileStore::tr("The file %1 could not be read (%2), so it is left as it is.").arg(Native(FilePath), reason);
    }

    // The file was read but is not a store tree: rename it out of the way under a name that says
    // why and when, so that the store starts afresh and the player can still recover it by hand.
    void SetAside(const QString& damage)
    {
        const QString what =
            FileStore::tr("The high-score file %1 could not be read: %2.").arg(Native(FilePath), damage);
        if (Run.writesRefused)
            return;  // met before in this run, and the player is told already
        // Another copy may be setting it aside right now; the next batch tries again. A lock that
        // cannot be made at all (a read-only folder) leaves the rename to show what is possible.
        if (LockFailure && Lock->error() == QLockFile::LockFailedError)
            return Unreadable(damage);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = FilePath + QStringLiteral(".unreadable-") + stamp;
        for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
            aside = FilePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
        // A link is moved aside itself: the file it leads to may belong to another program, and
        // stays exactly as it is.
        const QFileInfo info(FilePath);
        const QString linkTarget = info.isSymLink() ? info.canonicalFilePath() : QString();
        QFile file(FilePath);
        if (file.rename(aside)) {
            if (!linkTarget.isEmpty())
                Run.notices << FileStore::tr("%1 It is a link to %2, which Zenkle leaves unchanged; the link was "
                                             "moved aside as %3, and Zenkle goes on with the default high scores.")
                                   .arg(what, Native(linkTarget), Native(aside));
            else
                Run.notices << FileStore::tr("%1 It was kept, unchanged, as %2, and Zenkle goes on with the default "
                                             "high scores.")
                                   .arg(what, Native(aside));
            return;
        }
        Run.writesRefused = FileStore::tr("%1 It could not be set aside as %2 (%3), so Zenkle leaves it as it is and "
                                          "writes no high scores during this run; it goes on with the default "
                                          "high scores.")
                                .arg(what, Native(aside), file.errorString());
        Run.notices << *Run.writesRefused;
    }

    QString WriteFailure(const QString& reason) const
    {
        return FileStore::tr("The file %1 could not be written: %2.").arg(Native(FilePath), reason);
    }

    void Change(const QString& section, const QJsonObject& values)
    {
        Root.insert(section, values);
        Modified = true;
    }

    QString FilePath;
    std::optional<QLockFile> Lock;
    FileStore::RunState& Run;
    StoreFailure LockFailure;
    StoreFailure ReadFailure;
    QJsonObject Root;
    bool Modified = false;
};

}  // namespace

FileStore::FileStore(QString filePath, std::chrono::milliseconds lockTimeout)
    : FilePath(std::move(filePath)), LockTimeout(lockTimeout)
{
}

QString FileStore::UserFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zenkle/highscores.json");
}

std::unique_ptr<StoreKey> FileStore::Open() const
{
    return std::make_unique<FileStoreKey>(FilePath, LockTimeout, Run);
}

QStringList FileStore::TakeNotices() const
{
    return std::exchange(Run.notices, {});
}
