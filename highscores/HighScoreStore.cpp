// The ranking rule of the three tables, and loading, saving and placing entries through a store.
#include "HighScoreStore.h"

#include "FileStore.h"
#include "StoreKeys.h"
#ifdef Q_OS_WIN
#include "RegistryHighScoreStore.h"
#endif

#include <QtGlobal>

#include <algorithm>

namespace {

using Entries = std::array<TBestplayer, HighScoreTable::EntryCount>;

using namespace StoreKeys;

const QString DefaultName = QStringLiteral("Quib!");
const QString DefaultDate = QStringLiteral("29-Nov-2000");
constexpr std::int32_t DefaultScore = 100;

Entries ReadEntries(const StoreKey& key)
{
    Entries entries;
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k) {
        const QString section = SectionOf(k);
        entries[k - 1] = TBestplayer{key.ReadString(section, NameIdent, DefaultName),
                                     key.ReadString(section, DateIdent, DefaultDate),
                                     key.ReadInteger(section, ScoreIdent, DefaultScore)};
    }
    return entries;
}

void WriteEntries(StoreKey& key, const HighScoreTable& table)
{
    // What this program writes is never an old score. Without the marker (a store removed or set
    // aside while the game ran) the next start would take these entries for old ones and wipe them.
    // Made only where missing: a marker that exists but cannot be opened for writing is no failure.
    if (!key.KeyExists(MarkerKey))
        key.CreateKey(MarkerKey);
    for (int k = 1; k <= HighScoreTable::EntryCount; ++k) {
        const QString section = SectionOf(k);
        key.WriteString(section, NameIdent, table[k].Name);
        key.WriteString(section, DateIdent, table[k].Date);
        key.WriteInteger(section, ScoreIdent, table[k].Score);
    }
}

}  // namespace

std::int32_t StoreKey::ReadInteger(const QString& section, const QString& ident, std::int32_t defaultValue) const
{
    bool ok = false;
    const std::int32_t value = ReadString(section, ident, QString()).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void StoreKey::WriteInteger(const QString& section, const QString& ident, std::int32_t value)
{
    WriteString(section, ident, QString::number(value));
}

std::unique_ptr<HighScoreStore> OpenUserHighScoreStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistryHighScoreStore>();
#else
    return std::make_unique<FileStore>(FileStore::UserFilePath());
#endif
}

const TBestplayer& HighScoreTable::operator[](int k) const
{
    Q_ASSERT(k >= 1 && k <= EntryCount);
    return AllEntries[static_cast<std::size_t>(k - 1)];
}

TBestplayer& HighScoreTable::operator[](int k)
{
    Q_ASSERT(k >= 1 && k <= EntryCount);
    return AllEntries[static_cast<std::size_t>(k - 1)];
}

int HighScoreTable::RankSearch(int level, std::int32_t score) const
{
    Q_ASSERT(level >= 1 && level <= LevelCount);
    int i = Top(level);
    while (i > Bottom(level) && score > (*this)[i].Score)
        --i;
    return i;
}

int HighScoreTable::Place(int level, const TBestplayer& entry)
{
    const int i = RankSearch(level, entry.Score);
    if (i == Top(level))
        return 0;
    // From the bottom up, so that nothing is overwritten before it has been copied.
    for (int j = Top(level) - 1; j >= i + 1; --j)
        (*this)[j + 1] = (*this)[j];
    (*this)[i + 1] = entry;
    return i + 1;
}

namespace {

int CountInLevel(const Entries& entries, int level, const TBestplayer& entry)
{
    return static_cast<int>(std::count(entries.begin() + HighScoreTable::Bottom(level),
                                       entries.begin() + HighScoreTable::Top(level), entry));
}

}  // namespace

void HighScoreTable::AdoptStored(const Entries& stored)
{
    HighScoreTable fresh;
    fresh.AllEntries = stored;
    // Two equal entries are two games, so an equal entry in the store (saved earlier, or by another
    // copy) never stands for an unsaved one. Only a save of this entry that failed half way can have
    // stored it, and then only as a copy beyond those the store held before that save.
    for (std::size_t u = 0; u < UnsavedEntries.size(); ++u) {
        const NewEntry& unsaved = UnsavedEntries[u];
        bool alreadyStored = false;
        if (unsaved.EqualStoredBeforeFailure >= 0) {
            const int beyond = CountInLevel(stored, unsaved.Level, unsaved.Entry) - unsaved.EqualStoredBeforeFailure;
            // Each such copy accounts for one unsaved entry, never more.
            const auto takenByEarlier =
                std::count_if(UnsavedEntries.begin(), UnsavedEntries.begin() + static_cast<std::ptrdiff_t>(u),
                              [&](const NewEntry& earlier) {
                                  return earlier.Level == unsaved.Level && earlier.Entry == unsaved.Entry &&
                                         earlier.EqualStoredBeforeFailure >= 0;
                              });
            alreadyStored = beyond > takenByEarlier;
        }
        if (!alreadyStored)
            fresh.Place(unsaved.Level, unsaved.Entry);
    }
    AllEntries = fresh.AllEntries;
}

void HighScoreTable::NoteFailedSave(const Entries& storedBefore)
{
    // Counted at the first failure only: a later one may read a copy that the first left behind.
    for (NewEntry& unsaved : UnsavedEntries)
        if (unsaved.EqualStoredBeforeFailure < 0)
            unsaved.EqualStoredBeforeFailure = CountInLevel(storedBefore, unsaved.Level, unsaved.Entry);
}

StoreFailure ClearOldScores(const HighScoreStore& store)
{
    const std::unique_ptr<StoreKey> key = store.Open();
    // A store that cannot be read is not known to lack the marker: wiping it would lose scores.
    if (key->Readable() && !key->KeyExists(MarkerKey)) {
        for (int k = 1; k <= HighScoreTable::EntryCount; ++k)
            key->EraseSection(SectionOf(k));
        key->CreateKey(MarkerKey);
    }
    // A wipe that could not be stored is simply done again at the next start.
    return key->Free();
}

StoreFailure LoadHighScores(const HighScoreStore& store, HighScoreTable& table)
{
    const std::unique_ptr<StoreKey> key = store.Open();
    if (key->Readable())
        table.AdoptStored(ReadEntries(*key));
    return key->Free();
}

StoreFailure StartHighScores(const HighScoreStore& store, HighScoreTable& table)
{
    const StoreFailure cleared = ClearOldScores(store);
    const StoreFailure loaded = LoadHighScores(store, table);
    // A file that cannot be read fails both steps alike; the player reads it once.
    QStringList told;
    for (const QString& text :
         QStringList{cleared.value_or(QString()), loaded.value_or(QString())} + store.TakeNotices())
        if (!text.isEmpty() && !told.contains(text))
            told << text;
    if (told.isEmpty())
        return std::nullopt;
    return told.join(QStringLiteral("\n\n"));
}

StoreFailure HighScoreTable::WriteBatch(StoreKey& key, const std::function<void()>& placeUnread)
{
    std::optional<Entries> stored;
    if (key.Readable())
        stored = ReadEntries(key);
    if (stored)
        AdoptStored(*stored);
    else
        placeUnread();
    WriteEntries(key, *this);
    StoreFailure failure = key.Free();
    if (!failure)
        UnsavedEntries.clear();
    else if (stored)
        NoteFailedSave(*stored);
    return failure;
}

StoreFailure SaveHighScores(const HighScoreStore& store, HighScoreTable& table)
{
    const std::unique_ptr<StoreKey> key = store.Open();
    return table.WriteBatch(*key, [] {});
}

StoreFailure AddHighScore(const HighScoreStore& store, HighScoreTable& table, int level, const TBestplayer& entry)
{
    Q_ASSERT(level >= 1 && level <= HighScoreTable::LevelCount);
    const std::unique_ptr<StoreKey> key = store.Open();
    table.UnsavedEntries.push_back({level, entry, -1});
    return table.WriteBatch(*key, [&] { table.Place(level, entry); });
}
