// The names the table is kept under, the same in the registry and the file: a subkey "Player1" to
// "Player30" (ten places for each level) for each entry with three text values, and the empty
// "RegCleared" that tells a store wiped once from one whose entries are old.
#pragma once

#include "Levels.h"

#include <QString>

namespace StoreKeys {

inline constexpr int PlacesPerLevel = 10;
inline constexpr int EntryCount = LevelCount * PlacesPerLevel;
inline const QString MarkerKey = QStringLiteral("RegCleared");
inline const QString NameIdent = QStringLiteral("PlayerName");
inline const QString DateIdent = QStringLiteral("When");
inline const QString ScoreIdent = QStringLiteral("Score");
inline const QString SectionPrefix = QStringLiteral("Player");

// k runs from 1 to EntryCount.
inline QString SectionOf(int k)
{
    return SectionPrefix + QString::number(k);
}

// Whether key is the section of an entry, spelled exactly as SectionOf spells it.
inline bool IsSection(const QString& key)
{
    if (!key.startsWith(SectionPrefix))
        return false;
    const QString number = key.mid(SectionPrefix.size());
    bool ok = false;
    const int k = number.toInt(&ok, 10);
    return ok && k >= 1 && k <= EntryCount && number == QString::number(k);
}

}  // namespace StoreKeys
