// The high-score store as one human-readable JSON file, locked while in use and replaced atomically.
#pragma once

#include "HighScoreStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>

// The file holds the same tree as the registry key: an object per subkey ("RegCleared" empty,
// "Player1" to "Player30" with the string values "PlayerName", "When" and "Score").
//
// A whole number where the game writes text (a hand-edited "Score": 900) is read as the text it
// stands for, and saved as that text. A file that is there but is not such a tree (not JSON, not an
// object, empty, far too large, a key or value name the game never writes, any other value that is
// not text) is never overwritten: the first batch that meets it renames it to
// "<file>.unreadable-<date>-<time>" and the store starts afresh. A link is renamed itself, so the
// file it leads to stays as it is. When it cannot be renamed, nothing is written to the store for as
// long as this object lives, which is the whole run of the program.
//
// Links are followed to the game's own file; the lock file lies beside the file they lead to, so
// that copies reaching one file through different links wait for each other.
class FileStore final : public HighScoreStore {
    Q_DECLARE_TR_FUNCTIONS(FileStore)

public:
    explicit FileStore(QString filePath, std::chrono::milliseconds lockTimeout = std::chrono::seconds(5));

    // $XDG_CONFIG_HOME/zenkle/highscores.json, by default ~/.config/zenkle/highscores.json.
    static QString UserFilePath();

    std::unique_ptr<StoreKey> Open() const override;
    QString Location() const override { return FilePath; }
    QStringList TakeNotices() const override;

    // What one run has learnt about its file, shared by the keys it opens.
    struct RunState {
        QStringList notices;         // files set aside, or not, that the player has not been told of
        StoreFailure writesRefused;  // why nothing may be written any more
    };

private:
    QString FilePath;
    std::chrono::milliseconds LockTimeout;
    // Opening a key is a const operation of the store, but what it learns belongs to the run.
    mutable RunState Run;
};
