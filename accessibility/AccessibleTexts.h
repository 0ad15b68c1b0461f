// The words assistive technology reads out for the board, its cells, the preview and the score.
#pragma once

#include "GameEngine.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// Every text here is whole and translatable; the place is counted from 1, as a player says it.
class TAccessibleTexts {
    Q_DECLARE_TR_FUNCTIONS(TAccessibleTexts)

public:
    static QString BoardName();
    // "row 3, column 5: red ball" or "row 3, column 5: empty".
    static QString CellName(TCellPos place, TCellValue content);
    // "red ball", or "empty" for -1.
    static QString CellContent(TCellValue content);
    // "red": a colour by its index.
    static QString ColourName(TCellValue colour);
    // "Next balls: red, blue, yellow"; a slot that never showed a ball holds -1.
    static QString PreviewText(const std::array<TCellValue, 3>& colours);
    // "Score: 42" for the score display's text "42".
    static QString ScoreText(const QString& shown);

    // What a turn did, one message each.
    static QString NewGame();
    // "New balls: row 1, column 4: red ball; row 7, column 2: blue ball."
    static QString NewBalls(const QStringList& cellNames);
    static QString Moved(TCellValue colour, TCellPos from, TCellPos to);
    static QString Selected(TCellPos place, TCellValue colour);
    // "5 balls cleared. 10 points, score 10."
    static QString RunsCleared(int balls, int points, int score);
    static QString NoPath(TCellPos to);
    static QString NothingToMove();
    static QString GameOver(int score);
};
