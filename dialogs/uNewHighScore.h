// The end-of-game check and the dialog that congratulates a new high score and takes the player's name.
#pragma once

#include "HighScoreStore.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TWave;

// "Zenkle - You're a winner!": names the score and the place reached and asks for a name.
class THighScoreForm : public QDialog {
    Q_OBJECT

public:
    explicit THighScoreForm(QWidget* owner);

    // The text of `ScoreLbl`: the score, the place (1 to 10) and the level's name in double quotes.
    static QString ScoreText(std::int32_t score, int place, const QString& levelName);
    void SetScoreText(const QString& text);

    // The name as typed, untrimmed, possibly empty.
    QString PlayerNameText() const;

    // Plays instead of the dialog's own sound when set; tests listen here.
    std::function<void()> PlayWave1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();
    void FormActivate();

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* ScoreLbl;
    QLabel* Label5;
    QLineEdit* PlayerName;
    QPushButton* Button1;
    TWave* Wave1;
    bool Opened = false;
};

// The parts of the end-of-game check that wait for the player or touch the outside world. Each one
// left empty does the usual thing; tests put in their own so that nothing blocks.
struct GameOverHooks {
    std::function<void()> PlayWave1;                                              // instead of the entry dialog's sound
    std::function<void(QWidget* owner, const QString& text)> ShowGameOver;        // an information box
    std::function<void(THighScoreForm& dialog)> RunDialog;                        // the dialog, modally
    std::function<void(QWidget* owner, const QString& failure)> ShowSaveFailure;  // an error box
    std::function<QDate()> Today;                                                 // the local date
};

// The end of a game that nobody waits for, as the window closes with it (a session ending, say): no
// box and no name entry, the entry saved under the name box's default, and a failed save left to be
// tried again and told by the exit save.
GameOverHooks UnattendedGameOver();

// The end of a game at the given level (1 to 3) with the given score. The table is first refreshed
// from the store, so that entries of another copy of the game count. A score that does not beat the
// level's 10th entry gets "Game over, man!"; one that does gets a fresh THighScoreForm, and when it
// has closed the entry is placed and saved at once; a failed save is reported in one error box.
void CheckHighScore(QWidget* owner, HighScoreTable& table, std::int32_t score, int level, const HighScoreStore& store,
                    const GameOverHooks& hooks = {});
