// The levels: each one's board, the run that clears on it, its name and its menu caption; every other per-level fact follows from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Marks a text for the translation tools without bringing Qt into the engine: lupdate reads it as
// QT_TRANSLATE_NOOP, and the code that shows the text translates it in the context given here.
#define ZENKLE_TRANSLATE_NOOP(context, text) text

struct TLevel {
    std::int32_t BoardSize;   // cells a side
    std::int32_t LineLength;  // balls in a run that clears
    const char* Name;         // in the context "Level"
    const char* MenuCaption;  // in the context "TfrmMain", with its menu key
};

// Indexed by `Level` - 1. A row added here is a level of the game: its menu item, its high-score
// table and its keys in the stores follow; the tables dialog's parts refuse to build until it has
// a tab for it. Rows are only ever appended: the stores key each table by its level's position
// (Player1 to Player10 the first level's), so a row moved or taken out would hand a player's scores
// to another level.
inline constexpr auto Levels = std::to_array<TLevel>({
    {9, 5, ZENKLE_TRANSLATE_NOOP("Level", "Beginner"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "&Beginner (9x9)")},
    {11, 6, ZENKLE_TRANSLATE_NOOP("Level", "Intermediate"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "Inter&mediate (11x11)")},
    {15, 8, ZENKLE_TRANSLATE_NOOP("Level", "Expert"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "&Expert (15x15)")},
});
inline constexpr std::int32_t LevelCount = static_cast<std::int32_t>(Levels.size());

// The rows the stores have keyed tables by since the first release, each where it stood.
static_assert(Levels.size() >= 3 && std::string_view(Levels[0].Name) == "Beginner" && Levels[0].BoardSize == 9 &&
                  std::string_view(Levels[1].Name) == "Intermediate" && Levels[1].BoardSize == 11 &&
                  std::string_view(Levels[2].Name) == "Expert" && Levels[2].BoardSize == 15,
              "levels are only appended: the stores' keys go by a level's position");

// The names alone, indexed by `Level` - 1: the program-wide table the dialogs read a level's name from.
inline constexpr auto LevelNames = [] {
    std::array<const char*, Levels.size()> names{};
    for (std::size_t level = 0; level < Levels.size(); ++level)
        names[level] = Levels[level].Name;
    return names;
}();
static_assert(LevelNames.size() == Levels.size(), "every level has a name");

inline constexpr const TLevel& LevelOf(std::int32_t level)
{
    return Levels[static_cast<std::size_t>(level - 1)];
}
