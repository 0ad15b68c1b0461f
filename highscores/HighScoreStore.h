// The three top-ten tables (`BestPlayers`), the store they are kept in, and loading and saving them.
#pragma once

#include "Levels.h"
#include "StoreKeys.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One high-score entry. The date is display text, never parsed.
struct TBestplayer {
    QString Name;
    QString Date;
    std::int32_t Score = 0;
    friend bool operator==(const TBestplayer&, const TBestplayer&) = default;
};

// The first failure of a store operation, as a sentence for the player; nullopt when all went well.
using StoreFailure = std::optional<QString>;

// The store key opened for one batch of work, with the registry's ini-style operations. A section
// is a subkey of the store key and an ident a value name in it. Reads never fail: anything that is
// missing or cannot be read as text gives the default. Writes are collected and reported by Free.
class StoreKey {
public:
    virtual ~StoreKey() = default;

    // False when the store exists but could not be read at all; its reads then give defaults, and
    // callers must not take those defaults for the stored table.
    virtual bool Readable() const = 0;

    virtual bool KeyExists(const QString& name) const = 0;
    virtual void CreateKey(const QString& name) = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const = 0;
    virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;

    // The score is kept as decimal text, so both back ends share one conversion.
    std::int32_t ReadInteger(const QString& section, const QString& ident, std::int32_t defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, std::int32_t value);

    // Closes the key, committing what was written; the key must not be used afterwards.
    [[nodiscard]] virtual StoreFailure Free() = 0;
};

// Where the tables are kept: the registry on Windows, a file elsewhere.
class HighScoreStore {
public:
    virtual ~HighScoreStore() = default;
    // Opens the store key, creating it if it is missing. Another program's batch of work on the
    // same store waits until this key is freed, where the back end can arrange that.
    virtual std::unique_ptr<StoreKey> Open() const = 0;
    // Where the store is, for messages to the player.
    virtual QString Location() const = 0;
    // What the player should hear about the store beyond the failure of one batch, such as a
    // file that could not be read and was set aside. Each is handed out once.
    virtual QStringList TakeNotices() const { return {}; }
};

// The store of the current user: HKEY_CURRENT_USER\Zenkle on Windows, else FileStore::UserFilePath().
std::unique_ptr<HighScoreStore> OpenUserHighScoreStore();

// `BestPlayers`: ten entries for each level in the order of `Levels` (1-10 Beginner, 11-20
// Intermediate, 21-30 Expert), each level
// ordered best first. It also remembers the new entries that have not reached the store yet, so
// that refreshing the table from the store never drops them.
class HighScoreTable {
public:
    static constexpr int EntryCount = StoreKeys::EntryCount;
    static constexpr int PlacesPerLevel = StoreKeys::PlacesPerLevel;
    static constexpr int LevelCount = ::LevelCount;

    // All entries start as empty texts with score 0, the state before the first load.
    HighScoreTable() = default;

    // k runs from 1 to EntryCount.
    const TBestplayer& operator[](int k) const;
    TBestplayer& operator[](int k);

    static int Top(int level) { return PlacesPerLevel * level; }
    static int Bottom(int level) { return Top(level) - PlacesPerLevel; }

    // The index of the lowest entry of the level whose score is equal to or higher than score,
    // or Bottom(level) when the score beats all ten; Top(level) means it does not enter the table.
    int RankSearch(int level, std::int32_t score) const;

    // Places the entry below every entry of the level that scores as much or more, moving the
    // lower entries down one place and dropping the level's last. Returns its index, or 0 when
    // the score does not enter the table.
    int Place(int level, const TBestplayer& entry);

    // The new entries placed in this run whose save has not succeeded yet.
    struct NewEntry {
        int Level = 1;
        TBestplayer Entry;
        // How many equal entries the level held in the store just before a save of this entry first
        // failed, or -1 while none has. A save that fails half way (the registry writes value by
        // value) may have stored it: only copies beyond this count can be this entry.
        int EqualStoredBeforeFailure = -1;
    };
    const std::vector<NewEntry>& Unsaved() const { return UnsavedEntries; }

    friend bool operator==(const HighScoreTable& a, const HighScoreTable& b) { return a.AllEntries == b.AllEntries; }

private:
    friend StoreFailure LoadHighScores(const HighScoreStore& store, HighScoreTable& table);
    friend StoreFailure SaveHighScores(const HighScoreStore& store, HighScoreTable& table);
    friend StoreFailure AddHighScore(const HighScoreStore& store, HighScoreTable& table, int level,
                                     const TBestplayer& entry);

    // Makes the table what the store holds, with the unsaved new entries placed into it again.
    void AdoptStored(const std::array<TBestplayer, EntryCount>& stored);
    // Remembers, after a failed save, what the store held before it for each unsaved entry.
    void NoteFailedSave(const std::array<TBestplayer, EntryCount>& storedBefore);
    // Refreshes the table from the open key (or, when it cannot be read, calls placeUnread), writes
    // it whole and frees the key, keeping the account of the unsaved entries whatever the outcome.
    StoreFailure WriteBatch(StoreKey& key, const std::function<void()>& placeUnread);

    std::array<TBestplayer, EntryCount> AllEntries{};
    std::vector<NewEntry> UnsavedEntries;
};

// The one-time wipe of entries stored before the marker key existed. Returns what went wrong.
StoreFailure ClearOldScores(const HighScoreStore& store);

// Fills the table from the store; an entry or value that cannot be read takes its default and the
// load goes on. New entries not saved yet are placed again into what was read. When the store
// cannot be read at all, the table is left as it is and the reason returned.
StoreFailure LoadHighScores(const HighScoreStore& store, HighScoreTable& table);

// The start of the program: ClearOldScores, then LoadHighScores. Returns everything the player
// must be told about the store at start, each thing once, or nullopt when all went well.
[[nodiscard]] StoreFailure StartHighScores(const HighScoreStore& store, HighScoreTable& table);

// Refreshes the table from the store (as LoadHighScores), then writes every entry, so that
// entries another copy of the program saved meanwhile are kept. On failure the table in memory
// keeps everything and the store keeps its previous contents wherever the back end can promise it.
[[nodiscard]] StoreFailure SaveHighScores(const HighScoreStore& store, HighScoreTable& table);

// Places a new entry into the level's table refreshed from the store, and saves at once so that a
// crash afterwards cannot lose it. The entry stays in the table in memory even if the save fails.
[[nodiscard]] StoreFailure AddHighScore(const HighScoreStore& store, HighScoreTable& table, int level,
                                        const TBestplayer& entry);
