// The main window: the game's menu, the board and the status panel, and the turns played back on them.
#pragma once

#include "AccessibleAnnouncer.h"
#include "AccessibleBoardNews.h"
#include "AccessibleNarrator.h"
#include "AccessibleSpeech.h"
#include "BoardRenderer.h"
#include "BoardView.h"
#include "GameEngine.h"
#include "GameSounds.h"
#include "InputHold.h"
#include "RandomSource.h"
#include "ScoreKeeper.h"
#include "TurnPlayer.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QMainWindow>

class QAccessibleEvent;
class QAction;
class QActionGroup;
class TAboutBox;
class TBevelPanel;
class TLCDLabel;
class TPaintBox;
class TWave;

// What a test may put in place of the real clock and random source.
struct TfrmMainOptions {
    // What the turns are played back on; empty: the game's timer.
    TTurnClock Clock;
    std::function<std::int32_t(std::int32_t n)> Random;
    // Whether assistive technology listens, so that changes are told to it, and where they are
    // told; each empty: ask Qt, and tell Qt.
    std::function<bool()> AssistiveTechnologyListens;
    std::function<void(QAccessibleEvent* event)> TellAssistiveTechnology;
    // Gets the game's sounds ready to play, off the GUI thread; empty: the process's sound player.
    std::function<void(const QList<QByteArray>& images)> PrepareSound;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(TfrmMainOptions options = {});
    ~TfrmMain() override;

    static const QString InstructionsText;

    const TGameEngine& Game() const { return Engine; }
    // The tables, read from the store first where the window has not been painted yet.
    const HighScoreTable& HighScores() { return Scores.Table(); }
    const TBoardRenderer& Renderer() const { return Bitmaps; }

    // The menu handlers, public so the tests can call them as the menu does.
    void mnuGameNewClick();
    void mnuGameRulesClick();
    void mnuGameAboutClick();
    void Hig1Click();
    void mnuGameExpertClick(QAction* sender);
    void mnuGameExitClick();

    TPaintBox* pbGrid = nullptr;
    TBevelPanel* Panel1 = nullptr;
    TPaintBox* pbTopBalls = nullptr;
    TLCDLabel* lblScore = nullptr;
    TWave* Wave1 = nullptr;
    TWave* Wave2 = nullptr;
    QAction* mnuGameNew = nullptr;
    QAction* mnuGameRules = nullptr;
    QAction* mnuGameAbout = nullptr;
    QAction* Hig1 = nullptr;
    // The level items, indexed by `Level` - 1.
    std::array<QAction*, LevelCount> mnuGameLevel{};
    QAction* mnuGameExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void pbGridMouseDown(int x, int y);
    void pbGridMouseUp(int x, int y);
    // Carries out a turn of the engine and plays it back; while one is shown, the next waits for it.
    void PlayTurn(const std::function<TTurn()>& turn);
    // The turn is shown: the game's end, if it came, then the input that waited.
    void TurnShown(const TTurn& turn);
    // The end of the game: its box, or the name entry of a new high score.
    void EndGame();
    void ResizeBoard(int side);

    const TfrmMainOptions Options;
    TBoardRenderer Bitmaps;
    TRandomSource RandomSource;
    TGameEngine Engine;
    TTimerClock Timer;
    TInputHold Input;
    TTurnPlayer Player;
    TAccessibleAnnouncer Announcer;
    TAccessibleSpeech Speech{this};
    std::unique_ptr<TBoardView> View;
    std::unique_ptr<TGameSounds> Sounds;
    std::unique_ptr<TBoardNews> News;
    std::unique_ptr<TAccessibleNarrator> Narrator;
    TScoreKeeper Scores;
    TAboutBox* AboutBox = nullptr;
    QWidget* Client = nullptr;
    bool Centred = false;
};
