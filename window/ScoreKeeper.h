// The high scores of the window's life: read from the store once, its trouble told once over the window, saved at the end.
#pragma once

#include "HighScoreStore.h"

#include <memory>
#include <QPointer>
#include <QWidget>

class TScoreKeeper {
public:
    // Opens the user's store; nothing is read yet.
    explicit TScoreKeeper(QWidget* window);
    // Saves what this run added, telling of a failure or of a file set aside meanwhile.
    ~TScoreKeeper();
    TScoreKeeper(const TScoreKeeper&) = delete;
    TScoreKeeper& operator=(const TScoreKeeper&) = delete;

    // Reads the tables from the store, the first time only: after the window's first paint, or
    // before where the tables are needed sooner.
    void StartOnce();
    // The window stands on the screen: trouble with the store may be told over it now.
    void WindowShown();

    HighScoreTable& Table()
    {
        StartOnce();
        return BestPlayers;
    }
    const HighScoreStore& Store() const { return *Stored; }

private:
    // Puts up the box that tells of trouble with the store, over the window, from the event loop.
    void TellTrouble();

    const QPointer<QWidget> Window;
    const std::unique_ptr<HighScoreStore> Stored;
    HighScoreTable BestPlayers;
    StoreFailure Trouble;  // what went wrong with the store at start, until the player is told
    bool Started = false;
    bool Shown = false;
};
