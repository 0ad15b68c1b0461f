// The glyph tables of the LCD label, built at compile time from dot art, and their lookup.
#include "LCDMatrices.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace LCDMatrices {
namespace {

// One byte per dot, [glyph][row][column]; 1 is lit.
template <int Count, int Rows, int Cols>
using GlyphTable = std::array<std::array<std::array<std::uint8_t, Cols>, Rows>, Count>;

// Turns dot art (one string per glyph, rows top first, X lit and . unlit) into a table. A wrong
// length or character throws, which inside a constant expression stops the build.
template <int Count, int Rows, int Cols>
consteval GlyphTable<Count, Rows, Cols> FromArt(const std::string_view (&art)[Count])
{
    GlyphTable<Count, Rows, Cols> table{};
    for (int glyph = 0; glyph < Count; ++glyph) {
        if (art[glyph].size() != std::size_t(Rows * Cols))
            throw "glyph art of the wrong size";
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col) {
                const char dot = art[glyph][std::size_t(row * Cols + col)];
                if (dot != 'X' && dot != '.')
                    throw "glyph art holds a character other than X and .";
                table[glyph][row][col] = dot == 'X' ? 1 : 0;
            }
    }
    return table;
}

#include "LCDGlyphs7x9.inc"
#include "LCDGlyphs9x12.inc"
#include "LCDGlyphsHitachi.inc"

constexpr int PrintableCount = 95;    // codes 32..126
constexpr int ControllerCount = 192;  // codes 32..223
constexpr int FirstTallIndex = 162;   // code 194, the controller's 0xE2
constexpr int TallCount = 30;

constexpr auto Controller = FromArt<ControllerCount, 7, 5>(ControllerArt);
constexpr auto Tall = FromArt<TallCount, 10, 5>(TallArt);

// The printable controller glyphs, but ASCII's backslash and tilde where the controller has its
// yen sign and right arrow.
constexpr std::string_view Mat5x7Replacements[] = {
    // 92 '\'
    "....."
    "X...."
    ".X..."
    "..X.."
    "...X."
    "....X"
    ".....",
    // 126 '~'
    "....."
    "....."
    ".X..."
    "X.X.X"
    "...X."
    "....."
    ".....",
};
constexpr int BackslashIndex = 92 - 32;
constexpr int TildeIndex = 126 - 32;

consteval GlyphTable<PrintableCount, 7, 5> MakeMat5x7()
{
    GlyphTable<PrintableCount, 7, 5> table{};
    for (int glyph = 0; glyph < PrintableCount; ++glyph)
        table[glyph] = Controller[glyph];
    const auto replacements = FromArt<2, 7, 5>(Mat5x7Replacements);
    table[BackslashIndex] = replacements[0];
    table[TildeIndex] = replacements[1];
    return table;
}
constexpr auto Mat5x7 = MakeMat5x7();

// The characters that reach below the baseline, drawn anew to use the eighth row.
constexpr char Mat5x8Descenders[] = {',', '\\', '_', 'g', 'j', 'q', 'y', '|'};
constexpr std::string_view Mat5x8DescenderArt[] = {
    // ','
    "....."
    "....."
    "....."
    "....."
    "....."
    ".XX.."
    "..X.."
    ".X...",
    // '\'
    "X...."
    ".X..."
    ".X..."
    "..X.."
    "..X.."
    "...X."
    "...X."
    "....X",
    // '_'
    "....."
    "....."
    "....."
    "....."
    "....."
    "....."
    "....."
    "XXXXX",
    // 'g'
    "....."
    "....."
    ".XXXX"
    "X...X"
    "X...X"
    ".XXXX"
    "....X"
    ".XXX.",
    // 'j'
    "...X."
    "....."
    "..XX."
    "...X."
    "...X."
    "...X."
    "X..X."
    ".XX..",
    // 'q'
    "....."
    "....."
    ".XX.X"
    "X..XX"
    "X...X"
    ".XXXX"
    "....X"
    "....X",
    // 'y'
    "....."
    "....."
    "X...X"
    "X...X"
    "X...X"
    ".XXXX"
    "....X"
    ".XXX.",
    // '|'
    "..X.."
    "..X.."
    "..X.."
    "..X.."
    "..X.."
    "..X.."
    "..X.."
    "..X..",
};

consteval GlyphTable<PrintableCount, 8, 5> MakeMat5x8()
{
    GlyphTable<PrintableCount, 8, 5> table{};
    for (int glyph = 0; glyph < PrintableCount; ++glyph)
        for (int row = 0; row < 7; ++row)
            table[glyph][row] = Mat5x7[glyph][row];
    const auto descenders = FromArt<std::size(Mat5x8Descenders), 8, 5>(Mat5x8DescenderArt);
    for (std::size_t i = 0; i < std::size(Mat5x8Descenders); ++i)
        table[Mat5x8Descenders[i] - 32] = descenders[i];
    return table;
}
constexpr auto Mat5x8 = MakeMat5x8();

constexpr auto Mat7x9 = FromArt<PrintableCount, 9, 7>(Mat7x9Art);
constexpr auto Mat9x12 = FromArt<PrintableCount, 12, 9>(Mat9x12Art);

// Bounds-checked read of one dot; rows and columns count from 1.
template <std::size_t Count, std::size_t Rows, std::size_t Cols>
bool Lit(const std::array<std::array<std::array<std::uint8_t, Cols>, Rows>, Count>& table, int index, int row,
         int column) noexcept
{
    if (index < 0 || std::size_t(index) >= Count || row < 1 || std::size_t(row) > Rows || column < 1 ||
        std::size_t(column) > Cols)
        return false;
    return table[index][row - 1][column - 1] == 1;
}

}  // namespace

MatrixGeometry GeometryOf(TDotMatrix matrix) noexcept
{
    switch (matrix) {
    case TDotMatrix::mat5x8: return {5, 8};
    case TDotMatrix::mat7x9: return {7, 9};
    case TDotMatrix::mat9x12: return {9, 12};
    case TDotMatrix::Hitachi2: return {5, 10};
    case TDotMatrix::mat5x7:
    case TDotMatrix::Hitachi: break;
    }
    return {5, 7};
}

bool IsDotLit(TDotMatrix matrix, int index, int row, int column) noexcept
{
    switch (matrix) {
    case TDotMatrix::mat5x7: return Lit(Mat5x7, index, row, column);
    case TDotMatrix::mat5x8: return Lit(Mat5x8, index, row, column);
    case TDotMatrix::mat7x9: return Lit(Mat7x9, index, row, column);
    case TDotMatrix::mat9x12: return Lit(Mat9x12, index, row, column);
    case TDotMatrix::Hitachi: return Lit(Controller, index, row, column);
    case TDotMatrix::Hitachi2:
        if (index >= FirstTallIndex)
            return Lit(Tall, index - FirstTallIndex, row, column);
        // The short glyphs keep rows 8 to 10 of the taller cell unlit.
        return row <= 7 && Lit(Controller, index, row, column);
    }
    return false;
}

}  // namespace LCDMatrices
