// The three levels: each one's board, the run that clears on it, its name and its menu caption.
#pragma once

#include <array>
#include <cstdint>

// Marks a text for the translation tools without bringing Qt into the engine: lupdate reads it as
// QT_TRANSLATE_NOOP, and the code that shows the text translates it in the context given here.
#define ZENKLE_TRANSLATE_NOOP(context, text) text

struct TLevel {
    std::int32_t BoardSize;   // cells a side
    std::int32_t LineLength;  // balls in a run that clears
    const char* Name;         // in the context "Level"
    const char* MenuCaption;  // in the context "TfrmMain", with its menu key
};

// Indexed by `Level` - 1.
inline constexpr std::array<TLevel, 3> Levels = {{
    {9, 5, ZENKLE_TRANSLATE_NOOP("Level", "Beginner"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "&Beginner (9x9)")},
    {11, 6, ZENKLE_TRANSLATE_NOOP("Level", "Intermediate"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "Inter&mediate (11x11)")},
    {15, 8, ZENKLE_TRANSLATE_NOOP("Level", "Expert"), ZENKLE_TRANSLATE_NOOP("TfrmMain", "&Expert (15x15)")},
}};
inline constexpr std::int32_t LevelCount = static_cast<std::int32_t>(Levels.size());

// The names alone, indexed by `Level` - 1: the program-wide table the dialogs read a level's name from.
inline constexpr std::array<const char*, 3> LevelNames = {Levels[0].Name, Levels[1].Name, Levels[2].Name};

inline constexpr const TLevel& LevelOf(std::int32_t level)
{
    return Levels[static_cast<std::size_t>(level - 1)];
}
