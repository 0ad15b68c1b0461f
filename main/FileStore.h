// The high-score store as one human-readable JSON file, locked while in use and replaced atomically.
#pragma once

#include "HighScoreStore.h"

#include <chrono>

// The file holds the same tree as the registry key: an object per subkey ("RegCleared" empty,
// "Player1" to "Player30" with the string values "PlayerName", "When" and "Score").
class FileStore final : public HighScoreStore {
public:
    explicit FileStore(QString filePath, std::chrono::milliseconds lockTimeout = std::chrono::seconds(5));

    // $XDG_CONFIG_HOME/zenkle/highscores.json, by default ~/.config/zenkle/highscores.json.
    static QString UserFilePath();

    std::unique_ptr<StoreKey> Open() const override;
    QString Location() const override { return filePath_; }

private:
    QString filePath_;
    std::chrono::milliseconds lockTimeout_;
};
