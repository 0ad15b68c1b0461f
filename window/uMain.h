// The main window: the game's menu, the board and the status panel, and the hooks the engine draws through.
#pragma once

#include "BoardRenderer.h"
#include "GameEngine.h"
#include "HighScoreStore.h"
#include "RandomSource.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QRegion>

class QAccessibleEvent;
class QAction;
class TAccessibleNarrator;
class QActionGroup;
class TAboutBox;
class TBevelPanel;
class TLCDLabel;
class TPaintBox;
class TWave;

// What a test may put in place of the real pause and random source.
struct TfrmMainOptions {
    std::function<void(int milliseconds)> Pause;
    std::function<std::int32_t(std::int32_t n)> Random;
    // Whether assistive technology listens, so that changes are told to it, and where they are
    // told; each empty: ask Qt, and tell Qt.
    std::function<bool()> AssistiveTechnologyListens;
    std::function<void(QAccessibleEvent* event)> TellAssistiveTechnology;
    // Gets the game's sounds ready to play, off the GUI thread; empty: the process's sound player.
    std::function<void(const QList<QByteArray>& images)> PrepareSound;
};

class TfrmMain : public QMainWindow, private TGameHooks {
    Q_OBJECT

public:
    explicit TfrmMain(TfrmMainOptions options = {});
    ~TfrmMain() override;

    static const QString InstructionsText;

    TGameEngine& Game() { return Engine; }
    // The tables, read from the store first where the window has not been painted yet.
    const HighScoreTable& HighScores()
    {
        StartStoreOnce();
        return BestPlayers;
    }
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
    QAction* mnuGameBeginner = nullptr;
    QAction* mnuGameIntermediate = nullptr;
    QAction* mnuGameExpert = nullptr;
    QAction* mnuGameExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    // Reads the high scores from the store, the first time only: after the first paint, or before
    // where the tables are needed sooner.
    void StartStoreOnce();
    // Puts up the box that tells of trouble with the store, over the window, from the event loop.
    void TellStoreTrouble();
    void pbGridMouseDown(int x, int y);
    void pbGridMouseUp(int x, int y);
    // Runs an engine action that may pause; a close asked for meanwhile is carried out after it.
    void RunTurn(const std::function<void()>& action);
    // Puts on the screen what changed in the board image since the last copy.
    void CopyBoardToScreen();
    void BoardImageChanged(const QRect& logical) { BoardChanged += logical; }
    void CellChanged(std::int32_t cell);
    void CopyPreviewToScreen();
    // Tells assistive technology, when one listens, what changed in the widget since it was last told.
    void Announce(QWidget* widget) const;
    bool AssistiveTechnologyListens() const;
    // Tells assistive technology, when one listens, what the turn did so far, in words.
    void TellTurn();

    // TGameHooks
    void BoardResized(std::int32_t n) override;
    void ClearBoardImage() override;
    void DrawBall(std::int32_t cell) override;
    void EraseCell(std::int32_t cell) override;
    void ToggleCellFrame(std::int32_t cell) override;
    void ShowScore() override;
    void RefreshStatus() override;
    void Pause(std::int32_t milliseconds) override;
    std::int32_t Random(std::int32_t n) override;
    void PlayLineCleared() override;
    void PlayRefusal() override;
    void CheckHighScore() override;

    const TfrmMainOptions Options;
    TBoardRenderer Bitmaps;
    // The part of the board image not yet on the screen, in logical pixels.
    QRegion BoardChanged;
    TRandomSource RandomSource;
    TGameEngine Engine{*this};
    std::unique_ptr<TAccessibleNarrator> Narrator;
    const std::unique_ptr<HighScoreStore> Store;
    HighScoreTable BestPlayers;
    StoreFailure StoreTrouble;  // what went wrong with the store at start, until the player is told
    bool StoreStarted = false;
    TAboutBox* AboutBox = nullptr;
    QWidget* Client = nullptr;
    bool TurnRunning = false;
    bool CloseRequested = false;
    bool Centred = false;
    // Whether the Alt that was down when the menu opened is still held, as far as the menu has been told.
    bool MenuOpenedAltHeld = false;
};
