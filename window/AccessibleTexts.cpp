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

QString TAccessibleTexts::CellContent(TCellValue content)
{
    switch (content) {
    case 0: return tr("black ball");
    case 1: return tr("blue ball");
    case 2: return tr("green ball");
    case 3: return tr("grey ball");
    case 4: return tr("purple ball");
    case 5: return tr("red ball");
    case 6: return tr("yellow ball");
    default:
        //: A board cell that holds no ball.
        return tr("empty");
    }
}

QString TAccessibleTexts::ColourName(TCellValue colour)
{
    switch (colour) {
    case 0: return tr("black");
    case 1: return tr("blue");
    case 2: return tr("green");
    case 3: return tr("grey");
    case 4: return tr("purple");
    case 5: return tr("red");
    case 6: return tr("yellow");
    default: return {};
    }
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
