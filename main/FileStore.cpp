// The JSON file back end of the high-score store: read whole at open, written whole at free.
#include "FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Thirty entries of names typed into a line edit stay far below this; anything larger is not ours.
constexpr qint64 MaxStoreFileSize = 16 * 1024 * 1024;

class FileStoreKey final : public StoreKey {
public:
    FileStoreKey(const QString& filePath, std::chrono::milliseconds lockTimeout)
        : filePath_(filePath), lock_(filePath + QStringLiteral(".lock")) {
        const QString folder = QFileInfo(filePath).absolutePath();
        if (!QDir().mkpath(folder))
            lockFailure_ = QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder));
        else if (!lock_.tryLock(static_cast<int>(lockTimeout.count())))
            lockFailure_ = QStringLiteral("The file %1 is in use by another copy of Zenkle.")
                               .arg(QDir::toNativeSeparators(filePath));
        Read();
    }

    bool Readable() const override { return readable_; }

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
        if (!modified_)
            return std::nullopt;
        if (lockFailure_)
            return lockFailure_;
        if (!readable_)
            return QStringLiteral("The file %1 could not be read, so it was not overwritten.")
                .arg(QDir::toNativeSeparators(filePath_));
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
                                            : QStringLiteral("only %1 of %2 bytes fitted on the disk").arg(written).arg(text.size()));
        }
        if (!file.commit())
            return WriteFailure(file.errorString());
        return std::nullopt;
    }

private:
    void Read() {
        QFile file(filePath_);
        if (!file.exists())
            return;
        if (!file.open(QIODevice::ReadOnly)) {
            readable_ = false;
            return;
        }
        if (file.size() > MaxStoreFileSize)
            return;
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            readable_ = false;
            return;
        }
        // Anything that is not a JSON object is malformed, and malformed means defaults.
        root_ = QJsonDocument::fromJson(data).object();
    }

    QString WriteFailure(const QString& reason) const {
        return QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(filePath_), reason);
    }

    void Change(const QString& section, const QJsonObject& values) {
        root_.insert(section, values);
        modified_ = true;
    }

    QString filePath_;
    QLockFile lock_;
    StoreFailure lockFailure_;
    QJsonObject root_;
    bool readable_ = true;
    bool modified_ = false;
};

}  // namespace

FileStore::FileStore(QString filePath, std::chrono::milliseconds lockTimeout)
    : filePath_(std::move(filePath)), lockTimeout_(lockTimeout) {}

QString FileStore::UserFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zenkle/highscores.json");
}

std::unique_ptr<StoreKey> FileStore::Open() const { return std::make_unique<FileStoreKey>(filePath_, lockTimeout_); }
