// The high scores of the window's life: read from the store once, its trouble told once over the window, saved at the end.
#include "ScoreKeeper.h"

#include "StoreFailureBox.h"

#include <QTimer>
#include <utility>

TScoreKeeper::TScoreKeeper(QWidget* window) : Window(window), Stored(OpenUserHighScoreStore())
{
}

TScoreKeeper::~TScoreKeeper()
{
    StartOnce();
    // Only this run's new entries can be lost here: all else is stored already, or was told of at start.
    if (const StoreFailure failure = SaveHighScores(*Stored, BestPlayers); failure && !BestPlayers.Unsaved().empty())
        ShowHighScoreSaveFailure(nullptr, *failure);
    // A store file set aside while the game ran.
    if (const QStringList notices = Stored->TakeNotices(); !notices.isEmpty())
        ShowHighScoreLoadFailure(nullptr, notices.join(QStringLiteral("\n\n")));
}

void TScoreKeeper::StartOnce()
{
    if (std::exchange(Started, true))
        return;
    // Trouble with the store is told once the window stands, in one box over it.
    Trouble = StartHighScores(*Stored, BestPlayers);
    if (Shown)
        TellTrouble();
}

void TScoreKeeper::WindowShown()
{
    Shown = true;
    TellTrouble();
}

void TScoreKeeper::TellTrouble()
{
    if (Trouble && Window)
        QTimer::singleShot(0, Window, [this] {
            if (Trouble)
                ShowHighScoreLoadFailure(Window, *std::exchange(Trouble, std::nullopt));
        });
}
