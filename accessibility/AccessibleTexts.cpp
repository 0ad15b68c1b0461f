// The words assistive technology reads out for the board, its cells, the preview and the score.
#include "AccessibleTexts.h"

#include <algorithm>

QString TAccessibleTexts::BoardName()
{
    //: The game's board of cells, as a screen reader names it.
    return tr("Board");
}

QString TAccessibleTexts::CellName(TCellPos place, TCellValue content)
{
    //: A board cell: %1 its row, %2 its column (both from 1), %3 what it holds ("red ball", "empty").
    return tr("row %1, column %2: %3").arg(place.y + 1).arg(place.x + 1).arg(CellContent(content));
}

namespace {

// A colour's two names, the ball's and the bare colour's, side by side in one row: the board's cells and
// the preview of the next balls read the same row, so neither can call a colour by the other's name.
struct TColourWords {
    const char* Ball;
    const char* Colour;
};
constexpr std::array<TColourWords, ColorCount> ColourWords{{
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "black ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "black")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "blue ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "blue")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "green ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "green")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "grey ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "grey")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "purple ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "purple")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "red ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "red")},
    {QT_TRANSLATE_NOOP("TAccessibleTexts", "yellow ball"), QT_TRANSLATE_NOOP("TAccessibleTexts", "yellow")},
}};

bool IsColour(TCellValue value)
{
    return value >= 0 && value < ColorCount;
}

}  // namespace

QString TAccessibleTexts::CellContent(TCellValue content)
{
    if (IsColour(content))
        return tr(ColourWords[std::size_t(content)].Ball);
    //: A board cell that holds no ball.
    return tr("empty");
}

QString TAccessibleTexts::ColourName(TCellValue colour)
{
    return IsColour(colour) ? tr(ColourWords[std::size_t(colour)].Colour) : QString();
}

QString TAccessibleTexts::PreviewText(const std::array<TCellValue, 3>& colours)
{
    // Before the first game the strip is blank.
    if (std::any_of(colours.begin(), colours.end(), [](TCellValue colour) { return colour < 0; }))
        //: The strip that shows the colours of the next balls, before any game has started.
        return tr("Next balls: none yet");
    //: The colours of the next three balls, in the order they are dealt.
    return tr("Next balls: %1, %2, %3").arg(ColourName(colours[0]), ColourName(colours[1]), ColourName(colours[2]));
}

QString TAccessibleTexts::ScoreText(const QString& shown)
{
    //: The score display; %1 the score as shown.
    return tr("Score: %1").arg(shown);
}

QString TAccessibleTexts::NewGame()
{
    return tr("New game.");
}

QString TAccessibleTexts::NewBalls(const QStringList& cellNames)
{
    //: The balls just dealt onto the board; %1 lists each as its cell reads, "row 2, column 3: red ball", apart by semicolons.
    return tr("New balls: %1.").arg(cellNames.join(QStringLiteral("; ")));
}

QString TAccessibleTexts::Moved(TCellValue colour, TCellPos from, TCellPos to)
{
    //: A ball moved by the player: %1 the ball ("red ball"), %2 and %3 the row and column it left, %4 and %5 where it went.
    return tr("%1 moved from row %2, column %3 to row %4, column %5.")
        .arg(CellContent(colour))
        .arg(from.y + 1)
        .arg(from.x + 1)
        .arg(to.y + 1)
        .arg(to.x + 1);
}

QString TAccessibleTexts::Selected(TCellPos place, TCellValue colour)
{
    //: The ball the player picked up to move; %1 its cell as it reads, "row 5, column 5: purple ball".
    return tr("Selected: %1.").arg(CellName(place, colour));
}

QString TAccessibleTexts::RunsCleared(int balls, int points, int score)
{
    //: The balls of the runs just completed, taken off the board.
    const QString cleared = tr("%n balls cleared.", nullptr, balls);
    //: What the cleared runs earned; %1 the score now.
    const QString earned = tr("%n points, score %1.", nullptr, points).arg(score);
    return cleared + QLatin1Char(' ') + earned;
}

QString TAccessibleTexts::NoPath(TCellPos to)
{
    //: A move refused: no way through empty cells leads from the selected ball to row %1, column %2.
    return tr("No path to row %1, column %2.").arg(to.y + 1).arg(to.x + 1);
}

QString TAccessibleTexts::NothingToMove()
{
    //: A click on an empty cell refused, as no ball is selected to go there.
    return tr("No ball selected: choose a ball first.");
}

QString TAccessibleTexts::GameOver(int score)
{
    //: The board is full; %1 the game's score.
    return tr("Game over. Final score: %1.").arg(score);
}
