// The error boxes that tell the player the high scores could not be read or saved.
#pragma once

#include <QString>

class QWidget;

// One modal error box naming what failed; the scores saved before are untouched, and those of this
// run stay in memory. The main window shows it too when the save at exit fails.
void ShowHighScoreSaveFailure(QWidget* owner, const QString& failure);

// The box's text, for tests and logs.
QString HighScoreSaveFailureText(const QString& failure);

// One modal error box, shown at start, with everything that went wrong reading the store: a file
// that could not be read, or one that was set aside (naming both files).
void ShowHighScoreLoadFailure(QWidget* owner, const QString& failure);

QString HighScoreLoadFailureText(const QString& failure);
