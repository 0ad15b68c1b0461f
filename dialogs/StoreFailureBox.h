// The error box that tells the player the high scores could not be saved.
#pragma once

#include <QString>

class QWidget;

// One modal error box naming what failed; the scores saved before are untouched, and those of this
// run stay in memory. The main window shows it too when the save at exit fails.
void ShowHighScoreSaveFailure(QWidget* owner, const QString& failure);

// The box's text, for tests and logs.
QString HighScoreSaveFailureText(const QString& failure);
